#pragma once

#include "engine/core/math.hpp"

namespace isles {

class EntityBase;

// A velocity that dies away.
struct Impulse {
  Vec3 impact{0.0F};
  // Speed lost in a second.
  float speedDecrease = 0.0F;
};

// Moves the user of a dash, a lunge or a leap.
struct MovingSkill_SO {
  // Turns the entity to face the impact.
  static void StartMoving(EntityBase& entity, const Vec3& impact, bool isModifyGravity,
                          bool isAntiGravity);
  // `impact` with a push along `dir` added; `is_reflect` turns a downward push upward.
  static Impulse AddDashImpact(const EntityBase& entity, const Vec3& dir, float force,
                               const Vec3& impact, float total_time_to_zero, bool is_reflect);
  // One frame of the motion. Returns what is left of the impact: nothing, for one who is stunned.
  static Vec3 DuringMoving(EntityBase& entity, const Impulse& impulse, float deltaTime,
                           const Vec3& vertical_speed, bool isMoveToPlayerFace);
  static void EndMoving(EntityBase& entity, bool isModifyGravity, bool isAntiGravity);
  static void FullEndMoving(EntityBase& entity);
};

}  // namespace isles
