#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class EntityBase;

// Sends a skill's own object flying, and brings it back.
struct ThrowingObjectSkill_SO {
  static Vec3 GetLockOnDirection(const EntityBase& source, const EntityBase& targeted_entity);
  // Sets it loose in the world: where it is, or at `new_pos` unless that is zero.
  static void StartThrowingSelf(Object& object_to_throw, const Vec3& new_pos = {});
  // One frame of flight. The caller keeps the velocity.
  static void DuringThrowingSelf(Object& object_to_throw, const Vec3& velocity,
                                 float gravity = 0.0F);
  static void FullEndThrowingSelf(Object& object_to_throw, Object& parent, const Vec3& old_pos);
  // The ground under `source`, moved so far ahead; zero where there is none.
  static Vec3 GetForwardGroundHit(const EntityBase& source, const Vec3& forward_direction,
                                  float distance_forward);
};

class ILockOnReceiver {
 public:
  virtual void CallBackLockOn(const Vec3& direction) = 0;

 protected:
  ~ILockOnReceiver() = default;
};

// Aiming by touch, in slow motion.
struct LockOnSkill_SO {
  LayerMask LockOnLayer = 0;
  float max_time_slow = 7.01F;

  // Slows time until a touch lands on `LockOnLayer` or the time runs out, and tells `receiver` the
  // direction from `skill` to the touched point. It runs on `skill`.
  void LockOn(Component& skill, ILockOnReceiver& receiver) const;
};

}  // namespace isles
