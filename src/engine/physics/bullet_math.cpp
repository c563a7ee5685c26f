/*
 * Converts vectors, placements and rotations between the engine's types and Bullet's, one
 * component at a time.
 */
#include "engine/physics/bullet_math.hpp"

#include <LinearMath/btTransform.h>

namespace isles {

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }

btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  // btQuaternion takes w last, while Quat is built with w first.
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                     ToBullet(position));
}

Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Quat RotationOf(const btTransform& placement) {
  const btQuaternion rotation = placement.getRotation();
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace isles
