#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace isles::ui {

// Shows a sprite over its rectangle, nine-sliced when the sprite has a border. Without a sprite it
// is a plain patch of its colour.
class Image final : public Graphic {
 public:
  // How `fill_amount` uncovers the picture. The sweeps start at the top.
  enum class Fill { kLeftToRight, kBottomToTop, kClockwise, kAnticlockwise };

  explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) {}

  // It must outlive the image, as those of `Sprites` do.
  const Sprite* sprite;
  Fill fill = Fill::kLeftToRight;
  float fill_amount = 1.0F;
  // Fits the picture inside the rectangle instead of stretching it.
  bool preserve_aspect = false;
  // How large the border of a nine-sliced sprite is drawn.
  float border_scale = 1.0F;

  void SetNativeSize();
  void Paint(Painter& painter) override;

 private:
  Rect PictureRect(const Sprite& shown) const;
};

// A new last child of `parent`. An empty `sprite` name gives a plain patch.
Image& AddImage(Object& parent, std::string name, std::string_view sprite,
                const Placement& placement = Stretched());

}  // namespace isles::ui
