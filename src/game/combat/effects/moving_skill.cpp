/*
 * Carries an entity along on a push that dies away over the frames of a skill. Nothing is stored
 * here: the caller keeps the Impulse from AddDashImpact and must put what DuringMoving returns
 * back into it for the next frame. EndMoving undoes the gravity of StartMoving, and FullEndMoving
 * its running animation.
 */
#include "game/combat/effects/moving_skill.hpp"

#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {

void MovingSkill_SO::StartMoving(EntityBase& entity, const Vec3& impact, bool isModifyGravity,
                                 bool isAntiGravity) {
  entity.animator->SetFloat(GlobalAnimIDs::GetParamIDSpeed, kRunningAnimationSpeed);
  if (isModifyGravity) entity.moveBehaviour->isAntiGravity = isAntiGravity;
  // A zero impact has no direction, so the entity keeps facing as it did.
  if (!IsAlmostZero(impact)) entity.moveBehaviour->InstantRotateToDirection(Normalized(impact));
}

Impulse MovingSkill_SO::AddDashImpact(const EntityBase& entity, const Vec3& dir, float force,
                                      const Vec3& impact, float total_time_to_zero,
                                      bool is_reflect) {
  Vec3 direction = Normalized(dir);
  if (is_reflect) direction.y = std::abs(direction.y);
  const Vec3 sum = impact + direction * force / entity.mass;
  // A force of 30 on a mass of 2 gives a speed of 15; to lose it in 0.5 s takes 30 a second. With
  // a time of 0 or less the impact never fades.
  return {sum, total_time_to_zero > 0.0F ? glm::length(sum) / total_time_to_zero : 0.0F};
}

Vec3 MovingSkill_SO::DuringMoving(EntityBase& entity, const Impulse& impulse, float deltaTime,
                                  const Vec3& vertical_speed, bool isMoveToPlayerFace) {
  if (entity.IsStunt) return {};
  const Vec3 impact = MoveTowards(impulse.impact, Vec3{}, impulse.speedDecrease * deltaTime);
  const Vec3 push =
      isMoveToPlayerFace ? entity.transform().forward() * glm::length(impact) : impact;
  // The height comes from the entity's own fall or jump; the y of `vertical_speed` is ignored.
  const Vec3 drift{vertical_speed.x, entity.moveBehaviour->_verticalVelocity, vertical_speed.z};
  entity.characterController->Move((drift + push) * deltaTime);
  return impact;
}

void MovingSkill_SO::EndMoving(EntityBase& entity, bool isModifyGravity, bool isAntiGravity) {
  // Sets the opposite of the flag, not the earlier state, so it needs the same values as
  // StartMoving.
  if (isModifyGravity) entity.moveBehaviour->isAntiGravity = !isAntiGravity;
}

void MovingSkill_SO::FullEndMoving(EntityBase& entity) {
  entity.animator->SetFloat(GlobalAnimIDs::GetParamIDSpeed, 0.0F);
}

}  // namespace isles
