#pragma once

#include "engine/core/math.hpp"

namespace isles {

// Exact answers to whether a simple solid touches one triangle of a mesh, for the questions that
// want only yes or no. Touching at a single point counts.
struct Triangle {
  Vec3 a;
  Vec3 b;
  Vec3 c;
};

// A box centred on the origin along the axes, with these half edges.
bool BoxTouches(const Vec3& half_edges, const Triangle& triangle);

// The square of the shortest distance between the segment from `p` to `q` and the triangle: a
// capsule of radius r touches it when this is at most r squared, a sphere when `p` is `q`.
float SquaredDistance(const Vec3& p, const Vec3& q, const Triangle& triangle);

}  // namespace isles
