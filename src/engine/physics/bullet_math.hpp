#pragma once

#include "engine/core/math.hpp"

class btTransform;
class btVector3;

// Bullet has no handedness of its own, so coordinates pass as they are.
namespace isles {

btVector3 ToBullet(const Vec3& v);
btTransform ToBullet(const Vec3& position, const Quat& rotation);
Vec3 FromBullet(const btVector3& v);
Quat RotationOf(const btTransform& placement);

}  // namespace isles
