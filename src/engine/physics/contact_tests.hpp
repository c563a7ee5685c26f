#pragma once

#include "engine/core/math.hpp"

namespace isles {

// Exact answers to whether simple solids touch, for the questions that want only yes or no.
// Touching at a single point counts.
struct Triangle {
  Vec3 a;
  Vec3 b;
  Vec3 c;
};

// A box or a capsule, placed. A ball is a capsule with no length.
struct Solid {
  Vec3 position{0.0F};
  Quat rotation = kNoRotation;
  // A box has half edges; a capsule is everything within `radius` of the segment that reaches
  // `half_length` each way along its own y axis.
  bool is_box = false;
  Vec3 half_edges{0.0F};
  float radius = 0.0F;
  float half_length = 0.0F;
};

// A box centred on the origin along the axes, with these half edges.
bool BoxTouches(const Vec3& half_edges, const Triangle& triangle);

// The square of the shortest distance between the segment from `p` to `q` and the triangle: a
// capsule of radius r touches it when this is at most r squared, a sphere when `p` is `q`.
float SquaredDistance(const Vec3& p, const Vec3& q, const Triangle& triangle);

// Whether the solid touches the triangle, given in the same axes, or the other solid.
bool Touches(const Solid& solid, const Triangle& triangle);
bool Touches(const Solid& first, const Solid& second);

}  // namespace isles
