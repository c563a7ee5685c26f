/*
 * Sets a label's string in type and paints it. A change marks the label stale, and the next
 * measurement or paint goes through Typeset, which has the string read into letters, broken into
 * lines and given a size. Painting turns the lines into glyph quads, which are kept until the
 * arrangement, the pixel density or the font's generation changes. Measuring and painting share
 * one buffer of lines, so the label must be marked stale after a measurement.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/world.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/painter.hpp"
#include "engine/ui/text_layout.hpp"

namespace isles::ui {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// From the middle of a line down to its baseline, which centres Chinese characters and digits.
constexpr float kBaseline = 0.38F;
constexpr float kSmallestFontSize = 12.0F;
constexpr float kShrinkStep = 0.95F;
constexpr int kLargestGlyphPixels = 192;

}  // namespace

// The text as lines, and the lines as glyphs.
class Text::Setting {
 public:
  explicit Setting(Font& font) : font_(font) {}

  const Rect& frame() const { return frame_; }
  float size() const { return size_; }

  void Read(std::string_view text) { ReadLetters(text, font_, letters_); }

  // The room that the text takes at `size` in lines of at most `width`.
  Vec2 Measure(float size, float width) {
    // Advances are fractions of the font size, so the width is too: 360 units at size 36 hold 10.
    BreakLines(letters_, width / size, lines_);
    float longest = 0.0F;
    for (const Line& line : lines_) longest = std::max(longest, line.width);
    // Only the gaps between lines count, so that one line fits a rectangle of its font size.
    const float gaps = std::max(static_cast<float>(lines_.size()) - 1.0F, 0.0F);
    // Two lines at size 36 are (1 + 1.3) * 36 = 82.8 high, and no lines at all still take the
    // height of one.
    return Vec2(longest, 1.0F + gaps * kLineHeight) * size;
  }

  void Arrange(const Rect& frame, float size, bool wrap, bool shrink, Vec2 alignment) {
    const float width = wrap ? frame.size().x : kUnlimited;
    Vec2 block = Measure(size, width);
    // Each step breaks the lines anew, since smaller letters fit more to a line. The size is
    // tested before the step, so the last one can fall just under the smallest: 12.1 becomes
    // 11.495.
    while (shrink && size > kSmallestFontSize && glm::any(glm::greaterThan(block, frame.size()))) {
      size *= kShrinkStep;
      block = Measure(size, width);
    }
    frame_ = frame;
    size_ = size;
    alignment_ = alignment;
    // Alignment 0 is left or bottom and 1 is right or top: at 0.5, a block 120 wide in a frame of
    // 200 starts 40 in.
    block_.min = frame.min + (frame.size() - block) * alignment;
    block_.max = block_.min + block;
    // Makes the next Paint ink again, since the quads hold places and colours from before the
    // change.
    inked_density_ = 0.0F;
  }

  const Rect& block() const { return block_; }

  void Paint(Painter& painter, const TextStyle& style, const Color& tint) {
    if (inked_density_ != painter.pixels_per_unit() || inked_generation_ != font_.generation()) {
      Ink(painter.pixels_per_unit(), style);
    }
    if (quads_.empty()) return;
    painter.Begin(&font_.atlas(), inked_bounds_);
    painter.SnapToPixels();
    for (const Quad& quad : quads_) {
      const Color shade = quad.is_outline ? Color(1.0F, 1.0F, 1.0F, tint.a) : tint;
      painter.AddQuad(quad.place, quad.uv, quad.color * shade);
    }
  }

 private:
  struct Quad {
    Rect place;
    Rect uv;
    Color color;
    bool is_outline;
  };

  // All the outlines go first, so that none covers a neighbouring letter.
  void Ink(float density, const TextStyle& style) {
    inked_density_ = density;
    // Noted before any glyph is rasterised, so that a generation that moves during the inking
    // makes the next Paint ink again.
    inked_generation_ = font_.generation();
    quads_.clear();
    if (style.drop > 0.0F) InkLayer(style.outline, style.drop, style.outline_color, true);
    if (style.outline > 0.0F) InkLayer(style.outline, 0.0F, style.outline_color, true);
    InkLayer(0.0F, 0.0F, style.color, false);
  }

  void InkLayer(float outline, float drop, const Color& color, bool is_outline) {
    const int wanted_pixels = std::max(ToInt(std::round(size_ * inked_density_)), 1);
    const int pixels = std::min(wanted_pixels, kLargestGlyphPixels);
    // Canvas units per glyph pixel. Size 36 at density 2 wants 72 pixels of 0.5 each; size 100 at
    // density 3 wants 300, is held to 192, and stretches each to 100 / 192.
    const float unit = wanted_pixels > pixels ? size_ / kLargestGlyphPixels : 1.0F / inked_density_;
    const auto snapped = [unit](Vec2 point) { return glm::round(point / unit) * unit; };

    // The middle of the top line is half a font size below the block's top, and its baseline 0.38
    // further: 44 units down at size 50.
    Vec2 pen(0.0F, block_.max.y - (0.5F + kBaseline) * size_);
    for (const Line& line : lines_) {
      pen.x = block_.min.x + (block_.size().x - line.width * size_) * alignment_.x;
      for (std::size_t i = line.begin; i < line.end; ++i) {
        const Letter& letter = letters_[i];
        const Font::Glyph glyph =
            font_.Rasterize(letter.character, pixels, outline * static_cast<float>(pixels));
        // Pen and drop are rounded apart, so that the drop is the same whole number of glyph
        // pixels for every letter.
        const Vec2 origin = snapped(pen) - snapped({0.0F, drop * size_});
        pen.x += letter.advance * size_;
        if (IsEmpty(glyph.pixels)) continue;
        const Rect place{origin + glyph.pixels.min * unit, origin + glyph.pixels.max * unit};
        inked_bounds_ = quads_.empty() ? place : Union(inked_bounds_, place);
        const bool tagged = letter.color && !is_outline;
        quads_.push_back(
            {place, glyph.uv, tagged ? Color(*letter.color) / 255.0F : color, is_outline});
      }
      pen.y -= kLineHeight * size_;
    }
  }

  Font& font_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  Rect frame_{};
  Rect block_{};
  Vec2 alignment_{0.0F};
  float size_ = 0.0F;

  std::vector<Quad> quads_;
  Rect inked_bounds_{};
  float inked_density_ = 0.0F;
  int inked_generation_ = 0;
};

Text::Text(std::string_view text, float font_size, const TextStyle& style)
    : text_(text), style_(style), font_size_(font_size), largest_size_(font_size) {
  raycast_target = false;
}

// Defined here, where Setting is complete, because the unique_ptr has to delete it.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  largest_size_ = font_size_;
  Changed();
}

Text& Text::SetStyle(const TextStyle& style) {
  style_ = style;
  return Changed();
}

Text& Text::SetFontSize(float size) {
  font_size_ = largest_size_ = size;
  return Changed();
}

Text& Text::SetAlignment(Vec2 alignment) {
  alignment_ = alignment;
  return Changed();
}

Text& Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  return Changed();
}

Text& Text::SetAutoSize(bool auto_size) {
  if (auto_size == auto_size_) return *this;
  // Comes before the flag changes, because ShownFontSize may still have to shrink the text under
  // the old one. If 36 had shrunk to 20, switching off keeps 20 until SetText goes back to 36.
  largest_size_ = auto_size ? font_size_ : ShownFontSize();
  auto_size_ = auto_size;
  return Changed();
}

Text& Text::SetFit(Fit fit) {
  fit_ = fit;
  return Changed();
}

Text& Text::Changed() {
  stale_ = true;
  if (fit_ == Fit::kWidth) rect().SetWidth(PreferredWidth());
  if (fit_ == Fit::kHeight) rect().SetHeight(PreferredHeight());
  return *this;
}

float Text::PreferredWidth() {
  const float width = Typeset().Measure(font_size_, kUnlimited).x;
  stale_ = true;  // Measuring has replaced the lines.
  return width;
}

float Text::PreferredHeight() {
  const float height = Typeset().Measure(font_size_, wrap_ ? rect().width() : kUnlimited).y;
  stale_ = true;
  return height;
}

float Text::ShownFontSize() { return Typeset().size(); }

Rect Text::TextRect() { return Typeset().block(); }

Text::Setting& Text::Typeset() {
  if (!setting_) setting_ = std::make_unique<Setting>(world().Get<Font>());
  const Rect frame = rect().rect();
  if (stale_) setting_->Read(text_);
  // The exchange stands first so that the flag is cleared whatever the frame. A new frame alone
  // arranges the same letters again without reading the text.
  if (std::exchange(stale_, false) || frame != setting_->frame()) {
    setting_->Arrange(frame, largest_size_, wrap_, auto_size_, alignment_);
  }
  return *setting_;
}

void Text::Paint(Painter& painter) {
  if (!text_.empty()) Typeset().Paint(painter, style_, color);
}

Text& AddText(Object& parent, std::string name, std::string_view text, float font_size,
              const TextStyle& style, const Placement& placement) {
  return AddRect(parent, std::move(name), placement).object().Add<Text>(text, font_size, style);
}

}  // namespace isles::ui
