/*
 * Times the flight of a skill object. `Launch` fixes a velocity, `DelayRelease` frees the object
 * after `launch_delay`, the per-frame hooks move it through `Fly`, and `Return` puts it back.
 * `is_delay_done_` links the timed routine to the hooks.
 */
#include "game/combat/skills/thrown_part.hpp"

#include "game/combat/effects/throwing_skill.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {

void ThrownPart::InitSkill() { transform().SetLocalPosition(style_.home); }

void ThrownPart::PlayParticle() {
  ShowEffectAfter(style_.effect_delay, style_.effect_voice);
  if (style_.throws_weapon) StartForThisUse(DelayEmptyHands());
}

Routine ThrownPart::DelayEmptyHands() {
  co_await Seconds(style_.effect_delay);
  weapon->SetThrown(true);
}

Vec3 ThrownPart::LockOnDirection() const {
  const EntityBase* target = LockedTarget();
  return target != nullptr ? ThrowingObjectSkill_SO::GetLockOnDirection(owner(), *target)
                           : owner().transform().forward();
}

void ThrownPart::Launch(const Vec3& direction) {
  velocity_throw_ = direction * multiply_speed;
  ThrowingObjectSkill_SO::DuringThrowingSelf(object(), velocity_throw_);
  transform().SetRotation(LookRotation(direction));
  // Must come before the routine, which sets it: with a `launch_delay` of 0.3, `DuringSkill` does
  // nothing for those 0.3 seconds.
  is_delay_done_ = false;
  StartForThisUse(DelayRelease());
}

Routine ThrownPart::DelayRelease() {
  co_await Seconds(style_.launch_delay);
  is_delay_done_ = true;
  ThrowingObjectSkill_SO::StartThrowingSelf(object());
}

// The velocity is the one stored by `Launch`, so a change to `multiply_speed` in mid-flight counts
// only from the next launch.
void ThrownPart::Fly() { ThrowingObjectSkill_SO::DuringThrowingSelf(object(), velocity_throw_); }

void ThrownPart::DuringSkill(float /*deltaTime*/) {
  if (is_delay_done_) Fly();
}

void ThrownPart::MoreTimeDuring() {
  if (is_delay_done_ || !style_.lingers_only_once_released) Fly();
}

void ThrownPart::FullEndMoreTimeDuring() { Return(); }

void ThrownPart::ResetSkill() {
  SkillBaseObjectPart::ResetSkill();
  Return();
}

void ThrownPart::Return() {
  is_delay_done_ = false;
  HideEffects();
  if (style_.throws_weapon) weapon->SetThrown(false);
  ThrowingObjectSkill_SO::FullEndThrowingSelf(object(), owner().object(), style_.home);
}

}  // namespace isles
