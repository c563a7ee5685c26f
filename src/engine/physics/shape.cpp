/*
 * Finds the box around a shape, in its own axes or the world's.
 */
#include "engine/physics/shape.hpp"

#include "engine/physics/collision_mesh.hpp"

namespace isles {

Bounds Shape::LocalBounds() const {
  if (form.mesh != nullptr) {
    return form.mesh->bounds().Transformed(Compose(Vec3(0.0F), kNoRotation, form.size));
  }
  // One sum serves boxes and capsules, since the fields a kind does not use are zero.
  const Vec3 half = (form.size + kUp * form.length) * 0.5F + form.radius;
  return {-half, half};
}

Bounds Shape::WorldBounds() const {
  if (form.kind != Kind::kCapsule) {
    return LocalBounds().Transformed(Compose(position, rotation, Vec3(1.0F)));
  }
  // Tighter than turning the local box: lying along x with length 2 and radius 0.5, a capsule
  // reaches 1.5 along x and 0.5 elsewhere.
  const Vec3 half = glm::abs(rotation * kUp) * form.length * 0.5F + form.radius;
  return {position - half, position + half};
}

}  // namespace isles
