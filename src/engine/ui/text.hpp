#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_style.hpp"

namespace isles::ui {

// A label. Its text is UTF-8, in which `<color=#rrggbb>` and `</color>` colour a stretch. It is set
// in type only when it is measured or drawn after a change. `color` tints the letters, and its
// opacity fades the outline too. Fingers go through it unless `raycast_target` is set.
class Text final : public Graphic {
 public:
  // Which side of its rectangle the label sets to fit the text, whenever that changes.
  enum class Fit { kNone, kWidth, kHeight };

  static constexpr float kLineHeight = 1.3F;  // In font sizes.

  explicit Text(std::string_view text = {}, float font_size = 36.0F, const TextStyle& style = {});
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  const TextStyle& style() const { return style_; }
  Text& SetStyle(const TextStyle& style);
  // In canvas units: the width of one Chinese character.
  Text& SetFontSize(float size);
  // One of `kCenter` (at first), `kTopLeft` and so on.
  Text& SetAlignment(Vec2 alignment);
  // Breaks lines at the rectangle's width. Off at first.
  Text& SetWrap(bool wrap);
  // Shrinks the letters until the text fits the rectangle. When it is switched off, they stay that
  // small until the text changes.
  Text& SetAutoSize(bool auto_size);
  Text& SetFit(Fit fit);

  // At the full font size: the longest line unwrapped, and all the lines at the rectangle's width.
  float PreferredWidth();
  float PreferredHeight();
  // After any shrinking.
  float ShownFontSize();
  // Where the letters are, in the object's own space.
  Rect TextRect();

  void Paint(Painter& painter) override;

 private:
  class Setting;

  Text& Changed();
  // Brings the lines up to date with the text and the rectangle.
  Setting& Typeset();

  std::string text_;
  TextStyle style_;
  float font_size_;
  // The size that shrinking starts from.
  float largest_size_;
  Vec2 alignment_ = kCenter;
  bool wrap_ = false;
  bool auto_size_ = false;
  Fit fit_ = Fit::kNone;
  bool stale_ = true;
  std::unique_ptr<Setting> setting_;
};

// A new last child of `parent`.
Text& AddText(Object& parent, std::string name, std::string_view text, float font_size,
              const TextStyle& style = {}, const Placement& placement = Stretched());

}  // namespace isles::ui
