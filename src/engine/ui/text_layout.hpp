#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image.hpp"

namespace isles::ui {

class Font;

struct Letter {
  char32_t character = 0;
  float advance = 0.0F;          // As a fraction of the font size.
  std::optional<Color32> color;  // Set inside a colour tag.
};

// Letters `begin` up to `end`, without the blanks at which the line was broken.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0.0F;  // In font sizes.
};

// Replaces `letters` by those of UTF-8 text in which `<color=#rrggbb>` or `<color=#rrggbbaa>` and
// `</color>` colour a stretch. Anything else between angle brackets is ordinary text.
void ReadLetters(std::string_view markup, Font& font, std::vector<Letter>& letters);

// The text without its colour tags.
std::string StripMarkup(std::string_view markup);

// Replaces `lines` by lines of at most `width` font sizes. Breaks fall at line feeds, after blanks
// and beside Chinese characters, but never before closing or after opening punctuation; a word
// that is longer than a line is cut.
void BreakLines(std::span<const Letter> letters, float width, std::vector<Line>& lines);

}  // namespace isles::ui
