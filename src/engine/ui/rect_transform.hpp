#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace isles::ui {

// Places in a rectangle, as fractions of it: for anchors, pivots and the alignment of text.
inline constexpr Vec2 kTopLeft{0.0F, 1.0F};
inline constexpr Vec2 kTop{0.5F, 1.0F};
inline constexpr Vec2 kTopRight{1.0F, 1.0F};
inline constexpr Vec2 kMiddleLeft{0.0F, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kMiddleRight{1.0F, 0.5F};
inline constexpr Vec2 kBottomLeft{0.0F, 0.0F};
inline constexpr Vec2 kBottom{0.5F, 0.0F};
inline constexpr Vec2 kBottomRight{1.0F, 0.0F};

// Where a rectangle lies in its parent's, in canvas units with y upward.
struct Placement {
  Vec2 anchor_min = kCenter;
  Vec2 anchor_max = kCenter;
  Vec2 pivot = kCenter;
  // Of the pivot, from the anchors.
  Vec2 position{0.0F};
  // Added to the distance between the anchors.
  Vec2 size{0.0F};
};

// With its centre `position` away from the parent's `anchor`, so it scales and turns about it.
constexpr Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {anchor, anchor, kCenter, position, size};
}
constexpr Placement Centered(Vec2 position, Vec2 size) { return At(kCenter, position, size); }
// With its own `corner` (or edge) `position` away from the same one of the parent.
constexpr Placement Docked(Vec2 corner, Vec2 position, Vec2 size) {
  return {corner, corner, corner, position, size};
}
// Covering the parent but for these margins.
constexpr Placement Stretched(float left, float bottom, float right, float top) {
  return {kBottomLeft, kTopRight, kCenter, Vec2((left - right) / 2, (bottom - top) / 2),
          Vec2(-left - right, -bottom - top)};
}
constexpr Placement Stretched(float margin = 0.0F) {
  return Stretched(margin, margin, margin, margin);
}

// Gives an object a rectangle about its position, which is the pivot. The transform stays the one
// truth about where it is, so it may be moved, scaled and given another parent like any object; it
// keeps its size then. The anchors say how it follows when its parent's rectangle changes, which it
// does at once: there is no layout pass to wait for.
class RectTransform : public Component {
 public:
  void Place(const Placement& placement);
  Placement placement() const;

  // In the object's own space.
  Rect rect() const { return {-pivot_ * size_, (1.0F - pivot_) * size_}; }
  Vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  // These keep the pivot where it is.
  void SetSize(Vec2 size) { Reshape(pivot_, size); }
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }

  Vec2 anchored_position() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 pivot() const { return pivot_; }
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  // These keep the rest of the placement, so the rectangle may move.
  void SetPivot(Vec2 pivot);
  void SetAnchors(Vec2 min, Vec2 max);

  // On a screen canvas, where the world's units are pixels.
  Vec2 screen_position() const { return Vec2(transform().position()); }
  void SetScreenPosition(Vec2 pixel) { transform().SetPosition(Vec3(pixel, 0.0F)); }
  Vec2 ScreenToLocal(Vec2 pixel) const;
  Rect ScreenRect() const;

 private:
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void Reshape(Vec2 pivot, Vec2 size);
  void FollowParent(const Rect& before, const Rect& after);

  Vec2 anchor_min_ = kCenter;
  Vec2 anchor_max_ = kCenter;
  Vec2 pivot_ = kCenter;
  Vec2 size_{0.0F};
};

// A new last child of `parent` that has a rectangle and nothing else.
RectTransform& AddRect(Object& parent, std::string name, const Placement& placement = Stretched());

}  // namespace isles::ui
