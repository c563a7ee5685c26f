// How a blow moves the entity.

#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {
namespace {

constexpr float kImpulseSeconds = 0.2F;
// The share of its speed that a slide loses in a second.
constexpr float kSlideDrag = 5.0F;
// Below the first speed the entity may find its feet; below the second the motion ends.
constexpr float kRecoverSpeed = 1.0F;
constexpr float kRestSpeed = 0.2F;

}  // namespace

void EntityBase::DoKnockback(bool IsDefaultDamageKnockback, const Vec3& damageDirection,
                             float force, bool isOnlyUpForce, bool isPlusUpForce,
                             MyForceMode forceMode) {
  if (IsDefaultDamageKnockback) {
    DamageBounce(MyForceMode::OldForce, damageDirection, force, false, false);
  } else {
    DamageBounce(forceMode, damageDirection, force, isOnlyUpForce, isPlusUpForce);
  }
}

void EntityBase::DamageBounce(MyForceMode forceMode, const Vec3& dir, float force,
                              bool isOnlyUpForce, bool isPlusUpForce) {
  // A boat has no mover to be pushed by.
  if (IsDeathObject()) return;
  Vec3 direction = Normalized(dir);
  direction.y = std::abs(direction.y);
  Vec3 push = direction * force + kUp;
  if (isOnlyUpForce) {
    push = kUp * force;
  } else if (isPlusUpForce) {
    push = (direction + kUp) * force;
  }
  const Vec3 impact = push / mass;
  StartRoutine(forceMode == MyForceMode::ParabolForce ? FlyInArc(impact)
                                                      : DoForceImpact(forceMode, impact));
}

void EntityBase::BeginForceImpact(MyForceMode forceMode) {
  IsEntityStartFallingAfterForceImpact = false;
  impulse_counter_ = kImpulseSeconds;
  if (Entity_navmeshAgent != nullptr) Entity_navmeshAgent->SetEnabled(false);
  animator->SetFloat(GlobalAnimIDs::GetParamIDSpeed, kRunningAnimationSpeed);
  KnockbackStarted(forceMode);
}

Routine EntityBase::FlyInArc(Vec3 impact) {
  BeginForceImpact(MyForceMode::ParabolForce);
  float fall_time = 0.0F;
  for (Vec3 motion = kUp; !basicBehavior->isGrounded || motion.y >= 0.0F;) {
    // The sea has no ground to land on.
    if (InWater && motion.y < 0.0F) break;
    fall_time += clock().delta_time();
    motion = (impact + moveBehaviour->Gravity_Vector * fall_time) * clock().delta_time();
    characterController->Move(motion);
    co_await EndOfFrame();
  }
  IsEntityStartFallingAfterForceImpact = true;
}

Routine EntityBase::DoForceImpact(MyForceMode forceMode, Vec3 impact) {
  BeginForceImpact(forceMode);
  while (glm::length(impact) > kRestSpeed) {
    const float delta_time = clock().delta_time();
    if (forceMode == MyForceMode::OldImpulse) {
      if (impulse_counter_ <= 0.0F) impact = {};
      characterController->Move(impact);
      impulse_counter_ -= delta_time;
    } else {
      characterController->Move(impact * delta_time);
      impact = Lerp(impact, Vec3{}, kSlideDrag * delta_time);
    }
    co_await EndOfFrame();
    // After the wait, so that one who is lifted anew in every frame is not put back on its feet.
    // A shove keeps its whole speed to the end, and lands only then.
    if (forceMode != MyForceMode::OldImpulse && glm::length(impact) < kRecoverSpeed) {
      IsEntityStartFallingAfterForceImpact = true;
    }
  }
  IsEntityStartFallingAfterForceImpact = true;
}

}  // namespace isles
