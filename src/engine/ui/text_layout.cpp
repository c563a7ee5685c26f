/*
 * Turns marked-up UTF-8 into letters, and letters into lines. ReadLetters takes tags and
 * characters off the front of the text until none is left; BreakLines then cuts the letters by
 * index, so its lines mean something only beside those same letters. Widths are in font sizes,
 * which lets one reading serve every size.
 */
#include "engine/ui/text_layout.hpp"

#include <bit>
#include <charconv>
#include <cstdint>

#include "engine/ui/font.hpp"

namespace isles::ui {
namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::u32string_view kClosingMarks = U"，。、；：！？）》】」』”’…,.;:!?)%";
constexpr std::u32string_view kOpeningMarks = U"（《【「『“‘(";
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr float kWidthTolerance = 1e-3F;  // A label sized to its own text must not wrap.

// Takes a colour tag off the front of `text` and applies it to `color`, if there is one.
bool TakeTag(std::string_view& text, std::optional<Color32>& color) {
  if (text.starts_with(kCloseTag)) {
    text.remove_prefix(kCloseTag.size());
    color.reset();
    return true;
  }
  if (!text.starts_with(kOpenTag)) return false;
  const std::string_view rest = text.substr(kOpenTag.size());
  std::uint32_t rgba = 0;
  const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), rgba, 16).ptr;
  const auto digits = static_cast<std::size_t>(end - rest.data());
  // Nothing has been taken off `text` yet, so a malformed tag is left to be read as ordinary
  // characters.
  if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return false;
  // Six digits get full opacity: ff8000 becomes ff8000ff.
  if (digits == 6) rgba = rgba << 8U | 0xFFU;
  color = Color32(rgba >> 24U, rgba >> 16U, rgba >> 8U, rgba);
  text = rest.substr(digits + 1);
  return true;
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length. E4 has three, so E4 B8 AD builds up as 4, 138 and 4E2D in
  // hexadecimal. No ones means ASCII, and a single one a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;
  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6U | static_cast<char32_t>(text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Tested first, because punctuation overrules the break that a wide character would allow.
  if (after == U' ' || kClosingMarks.find(after) != std::u32string_view::npos ||
      kOpeningMarks.find(before) != std::u32string_view::npos) {
    return false;
  }
  return before == U' ' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

// Where the line that starts at `begin` ends.
std::size_t FindLineEnd(std::span<const Letter> letters, std::size_t begin, float width) {
  std::size_t last_break = begin;
  float used = 0.0F;
  for (std::size_t i = begin; i < letters.size(); ++i) {
    const char32_t character = letters[i].character;
    if (character == U'\n') return i;
    if (i > begin && MayBreakBetween(letters[i - 1].character, character)) last_break = i;
    used += letters[i].advance;
    // With every advance 0.5 and a width of 2, the d of "ab cd" brings 2.5, and the line ends at
    // the last break, before the c. Blanks may overhang. The first letter stays however narrow the
    // width, or BreakLines would never get past it.
    if (i > begin && character != U' ' && used > width + kWidthTolerance) {
      return last_break > begin ? last_break : i;
    }
  }
  return letters.size();
}

}  // namespace

void ReadLetters(std::string_view markup, Font& font, std::vector<Letter>& letters) {
  letters.clear();
  std::optional<Color32> color;
  while (!markup.empty()) {
    if (TakeTag(markup, color)) continue;
    const char32_t character = TakeCharacter(markup);
    letters.push_back({character, font.Advance(character), color});
  }
}

std::string StripMarkup(std::string_view markup) {
  std::string plain;
  std::optional<Color32> color;
  while (!markup.empty()) {
    if (TakeTag(markup, color)) continue;
    // Going byte by byte is enough, as no byte of a longer UTF-8 character can equal '<'.
    plain += markup.front();
    markup.remove_prefix(1);
  }
  return plain;
}

void BreakLines(std::span<const Letter> letters, float width, std::vector<Line>& lines) {
  lines.clear();
  for (std::size_t begin = 0; begin < letters.size();) {
    const std::size_t end = FindLineEnd(letters, begin, width);
    const bool at_line_feed = end < letters.size() && letters[end].character == U'\n';
    // Only a wrapped line loses its trailing blanks; before a line feed or at the end of the text
    // they count in the width.
    const bool wrapped = end < letters.size() && !at_line_feed;
    Line line{begin, end};
    while (wrapped && line.end > begin && letters[line.end - 1].character == U' ') --line.end;
    for (std::size_t i = begin; i < line.end; ++i) line.width += letters[i].advance;
    lines.push_back(line);
    // Steps over the line feed, so one at the very end of the text adds no empty line.
    begin = at_line_feed ? end + 1 : end;
  }
}

}  // namespace isles::ui
