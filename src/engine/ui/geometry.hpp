#pragma once

#include "engine/core/math.hpp"

namespace isles::ui {

// The point at `fraction` of the way from the bottom left to the top right corner.
inline Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.size() * fraction; }
inline bool IsEmpty(const Rect& rect) {
  return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}
inline Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}
inline bool Overlap(const Rect& a, const Rect& b) { return !IsEmpty(Intersection(a, b)); }

// A placement in the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1.0F, 0.0F};
  Vec2 y{0.0F, 1.0F};
  Vec2 origin{0.0F};

  Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
  Vec2 Point(Vec2 point) const { return origin + Direction(point); }
  float determinant() const { return x.x * y.y - x.y * y.x; }
  // The determinant must not be zero.
  Vec2 InversePoint(Vec2 point) const {
    const Vec2 d = point - origin;
    return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / determinant();
  }
  Rect BoundsOf(const Rect& rect) const {
    const Vec2 center = Point(rect.center());
    const Vec2 half = glm::abs(rect.size()) * 0.5F;
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
  }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
  }
};

}  // namespace isles::ui
