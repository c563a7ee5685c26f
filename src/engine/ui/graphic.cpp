/*
 * Walks an object tree and lists what it shows, parents before children and siblings in order.
 * Each object's enabled elements adjust a PlacedGraphic, which then passes down with placement,
 * clip, alpha and touch flags. It is passed by value, so changes reach descendants but not
 * siblings or parents.
 */
#include "engine/ui/graphic.hpp"

namespace isles::ui {
namespace {

// Drops z after rotating, so a turn of 60 degrees about the vertical axis halves the width.
Affine InPlane(const Transform& transform) {
  const Quat& rotation = transform.local_rotation();
  const Vec3& scale = transform.local_scale();
  return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y,
          Vec2(transform.local_position())};
}

void Collect(const Object& object, PlacedGraphic placed, std::vector<PlacedGraphic>& graphics) {
  // A flattened object covers nothing, and InversePoint could not divide by its determinant.
  if (placed.to_canvas.determinant() == 0.0F) return;
  object.ForEach<Element>([&placed](Element& element) {
    if (element.enabled()) element.Affect(placed);
  });
  if (IsEmpty(placed.clip)) return;
  if (placed.graphic != nullptr) graphics.push_back(placed);

  const Affine to_canvas = placed.to_canvas;
  placed.graphic = nullptr;
  for (const Object* child : object.children()) {
    if (!child->active()) continue;
    placed.to_canvas = to_canvas * InPlane(child->transform());
    Collect(*child, placed, graphics);
  }
}

}  // namespace

RectTransform& Element::rect() const {
  if (rect_ == nullptr) rect_ = &object().Get<RectTransform>();
  return *rect_;
}

bool Graphic::IsHitAt(Vec2 local_point) const {
  const Rect own = rect().rect();
  const Rect area{own.min - hit_margin, own.max + hit_margin};
  if (IsEmpty(area) || !area.Contains(local_point)) return false;
  // In a 100 by 50 area, an offset of (40, 20) scales to (0.4, 0.4), length 0.57: a miss.
  return !hit_round || glm::length((local_point - area.center()) / area.size()) <= 0.5F;
}

void Mask::Affect(PlacedGraphic& placed) {
  // The clip stays upright in canvas space, so a turned mask cuts at its bounding box.
  placed.clip = Intersection(placed.clip, placed.to_canvas.BoundsOf(rect().rect()));
}

void CanvasGroup::Affect(PlacedGraphic& placed) {
  placed.alpha *= alpha;
  placed.interactable = placed.interactable && interactable;
  placed.blocks_raycasts = placed.blocks_raycasts && blocks_raycasts;
}

void CollectGraphics(const Object& root, const Affine& root_to_canvas,
                     std::vector<PlacedGraphic>& graphics) {
  Collect(root, {.to_canvas = root_to_canvas}, graphics);
}

}  // namespace isles::ui
