/*
 * Knocks back, stuns and drags targets, mostly by calling the target's own methods. Fling and Lift
 * are KnockbackTarget with its flags already chosen, and CaughtTargets lifts all it holds through
 * the same path. A stun is taken off by RemoveStunt, called directly or by a timer. Carrying
 * switches the target's navigation agent off at the start and on again at the full end, so a start
 * without its end leaves the target unable to walk by its agent.
 */
#include "game/combat/effects/crowd_control.hpp"

#include <algorithm>

#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {
namespace {

// The share of the gap to the skill that a carried target closes in a second.
constexpr float kCarryPull = 10.0F;

Routine DelayRemoveStunt(float seconds, EntityBase* target) {
  co_await Seconds(seconds);
  StunSkill_SO::RemoveStunt(*target);
}

// A target without an agent is passed over, so it can be carried like the others.
void LetWalk(EntityBase& target, bool walks) {
  if (target.Entity_navmeshAgent != nullptr) target.Entity_navmeshAgent->SetEnabled(walks);
}

}  // namespace

void KnockbackSkill_SO::KnockbackTarget(SkillBaseObjectPart& skill, EntityBase& target,
                                        bool isEndSkillAfterKnocback, bool isEnterCollision,
                                        float force, bool isOnlyUpForce, bool isPlusUpForce,
                                        MyForceMode forceMode) {
  if (!isEnterCollision) return;
  target.DoKnockback(false, skill.arrow_skill_direction, force, isOnlyUpForce, isPlusUpForce,
                     forceMode);
  // Comes last, so that the aim has been read from the skill before the skill is ended.
  if (isEndSkillAfterKnocback) skill.CancelOrDoneSkill();
}

void KnockbackSkill_SO::Fling(SkillBaseObjectPart& skill, EntityBase& target, bool isEnterCollision,
                              float force) {
  KnockbackTarget(skill, target, false, isEnterCollision, force, false, true,
                  MyForceMode::ParabolForce);
}

void KnockbackSkill_SO::Lift(SkillBaseObjectPart& skill, EntityBase& target, bool isEnterCollision,
                             float force) {
  KnockbackTarget(skill, target, false, isEnterCollision, force, true, false,
                  MyForceMode::OldForce);
}

void StunSkill_SO::StuntTarget(float stunt_duration, EntityBase& target) {
  target.ApplyEffect(HumanStatus::Stunt);
  if (stunt_duration > 0.0F) target.StartRoutine(DelayRemoveStunt(stunt_duration, &target));
}

void StunSkill_SO::RemoveStunt(EntityBase& target) { target.ClearEffect(HumanStatus::Stunt); }

void CarryingObjectSkill_SO::StartCarrying(EntityBase& target) { LetWalk(target, false); }

void CarryingObjectSkill_SO::DuringCarrying(const Transform& selfSkillTransform, EntityBase& target,
                                            float deltaTime) {
  // A dead target is no longer pulled along, though FullEndCarrying still switches its agent on.
  if (target.IsDeathObject()) return;
  const Vec3 gap = selfSkillTransform.position() - target.transform().position();
  // At 0.02 s a frame the target closes a fifth of the gap. From 0.1 s the share is clamped to 1,
  // so a slow frame cannot throw it past the skill.
  target.characterController->Move(gap * Clamp01(kCarryPull * deltaTime));
}

void CarryingObjectSkill_SO::FullEndCarrying(EntityBase& target) { LetWalk(target, true); }

bool CaughtTargets::Contains(const EntityBase& target) const {
  return std::ranges::find(targets_, &target) != targets_.end();
}

void CaughtTargets::Lift(SkillBaseObjectPart& skill, float force) const {
  for (EntityBase* target : targets_) KnockbackSkill_SO::Lift(skill, *target, true, force);
}

}  // namespace isles
