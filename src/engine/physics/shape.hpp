#pragma once

#include "engine/core/math.hpp"

namespace isles {

class CollisionMesh;

// A solid as it stands in the world, with every scale applied.
struct Shape {
  // A mesh is only its surface; a hull is the convex solid around a mesh.
  enum class Kind { kBox, kCapsule, kMesh, kHull };

  // Everything but its place.
  struct Form {
    Kind kind = Kind::kCapsule;
    // A box's edges, or the scale of a mesh or hull.
    Vec3 size{0.0F};
    // A capsule is everything within `radius` of a line of `length` along its own y axis.
    float radius = 0.0F;
    float length = 0.0F;
    const CollisionMesh* mesh = nullptr;

    bool operator==(const Form&) const = default;
  };

  static Shape Sphere(const Vec3& center, float radius) { return {{.radius = radius}, center}; }

  // Around the shape in its own axes, and in the world's.
  Bounds LocalBounds() const;
  Bounds WorldBounds() const;

  Form form;
  Vec3 position{0.0F};
  Quat rotation = kNoRotation;
};

}  // namespace isles
