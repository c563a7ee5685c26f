#pragma once

#include <vector>

#include "engine/ui/geometry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace isles::ui {

class Graphic;
class Painter;

// A graphic with all that it takes from the objects above it, in its canvas's space.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  Affine to_canvas;
  Rect clip{Vec2(-1e9F), Vec2(1e9F)};
  float alpha = 1.0F;
  bool blocks_raycasts = true;
  bool interactable = true;
};

// A component that has a say, while it is enabled, in how its rectangle is shown or touched.
class Element : public Component {
 public:
  RectTransform& rect() const;
  virtual void Affect(PlacedGraphic& placed) = 0;

 private:
  mutable RectTransform* rect_ = nullptr;
};

// What a rectangle shows; at most one to an object. Parents are drawn under their children, and
// earlier siblings under later ones. Disabling it hides it, and not the children.
class Graphic : public Element {
 public:
  // Multiplies what is drawn.
  Color color = kWhite;
  // Whether a finger stops here, however transparent it is. Clear it on what only decorates.
  bool raycast_target = true;
  // How far beyond the rectangle a finger still hits, for small controls.
  float hit_margin = 0.0F;
  // Only the ellipse inside the rectangle is hit.
  bool hit_round = false;

  bool IsHitAt(Vec2 local_point) const;
  virtual void Paint(Painter& painter) = 0;
  void Affect(PlacedGraphic& placed) final { placed.graphic = this; }
};

// Takes fingers and shows nothing.
class HitArea final : public Graphic {
 public:
  void Paint(Painter& /*painter*/) override {}
};

// Cuts off, for the eye and the finger, whatever lies below it and outside its rectangle.
class Mask final : public Element {
 public:
  void Affect(PlacedGraphic& placed) override;
};

// Fades or switches off an object and everything below it.
class CanvasGroup final : public Element {
 public:
  float alpha = 1.0F;
  // When false, fingers still stop here but nothing hears of them.
  bool interactable = true;
  // When false, fingers go through.
  bool blocks_raycasts = true;

  void Affect(PlacedGraphic& placed) override;
};

// Appends the shown graphics of `root` and the objects below it, in drawing order. Only the part of
// their placement that lies in the plane counts; `root` itself is at `root_to_canvas`.
void CollectGraphics(const Object& root, const Affine& root_to_canvas,
                     std::vector<PlacedGraphic>& graphics);

}  // namespace isles::ui
