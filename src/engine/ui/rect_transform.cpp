/*
 * Translates between a Placement, which is relative to the parent's rectangle, and what is stored:
 * anchors, pivot, size and the transform's local position. SetPivot and SetAnchors read the
 * placement, change it and place it again. Changes of size or pivot go through Reshape, which has
 * the children follow, and each child resizes through Reshape in turn.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/ui/geometry.hpp"

namespace isles::ui {

void RectTransform::Place(const Placement& placement) {
  anchor_min_ = placement.anchor_min;
  anchor_max_ = placement.anchor_max;
  // With a parent 200 wide, anchors at 0 and 1 and a size of -20, the width is 180. The pivot must
  // be stored before the position is set, because AnchorPoint reads it.
  Reshape(placement.pivot, ParentRect().size() * (anchor_max_ - anchor_min_) + placement.size);
  SetAnchoredPosition(placement.position);
}

Placement RectTransform::placement() const {
  return {anchor_min_, anchor_max_, pivot_, anchored_position(),
          size_ - ParentRect().size() * (anchor_max_ - anchor_min_)};
}

Vec2 RectTransform::anchored_position() const {
  return Vec2(transform().local_position()) - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  transform().SetLocalPosition(
      Vec3(AnchorPoint(ParentRect()) + position, transform().local_position().z));
}

void RectTransform::SetPivot(Vec2 pivot) {
  Placement changed = placement();
  changed.pivot = pivot;
  Place(changed);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Placement changed = placement();
  changed.anchor_min = min;
  changed.anchor_max = max;
  Place(changed);
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
  return Vec2(transform().InverseTransformPoint(Vec3(pixel, 0.0F)));
}

Rect RectTransform::ScreenRect() const {
  const Mat4& matrix = transform().matrix();
  return Affine{Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}.BoundsOf(rect());
}

Rect RectTransform::ParentRect() const {
  const Object* parent = object().parent();
  const RectTransform* frame = parent != nullptr ? parent->Find<RectTransform>() : nullptr;
  // Without a parent rectangle, all anchors fall on the parent's origin and the size is the
  // placement's own.
  return frame != nullptr ? frame->rect() : Rect{Vec2(0.0F), Vec2(0.0F)};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  return PointIn(parent, glm::mix(anchor_min_, anchor_max_, pivot_));
}

void RectTransform::Reshape(Vec2 pivot, Vec2 size) {
  const Rect before = rect();
  pivot_ = pivot;
  size_ = size;
  const Rect after = rect();
  // An unchanged rectangle ends the descent here.
  if (after == before) return;
  for (const Object* child : object().children()) {
    if (auto* frame = child->Find<RectTransform>()) frame->FollowParent(before, after);
  }
}

void RectTransform::FollowParent(const Rect& before, const Rect& after) {
  // If the parent widens from 100 to 200 about its centre, a child anchored to its right edge
  // shifts by 50 and keeps its width.
  const Vec2 shift = AnchorPoint(after) - AnchorPoint(before);
  transform().SetLocalPosition(transform().local_position() + Vec3(shift, 0.0F));
  SetSize(size_ + (after.size() - before.size()) * (anchor_max_ - anchor_min_));
}

RectTransform& AddRect(Object& parent, std::string name, const Placement& placement) {
  auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
  rect.Place(placement);
  return rect;
}

}  // namespace isles::ui
