#include "game/combat/skills/thrown_part.hpp"

#include "game/combat/effects/throwing_skill.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {

void ThrownPart::InitSkill() { transform().SetLocalPosition(home_); }

Vec3 ThrownPart::LockOnDirection() const {
  const EntityBase* target = LockedTarget();
  return target != nullptr ? ThrowingObjectSkill_SO::GetLockOnDirection(owner(), *target)
                           : owner().transform().forward();
}

void ThrownPart::Launch(const Vec3& direction) {
  velocity_throw_ = direction * multiply_speed;
  ThrowingObjectSkill_SO::DuringThrowingSelf(object(), velocity_throw_);
  transform().SetRotation(LookRotation(direction));
  is_delay_done_ = false;
  StartForThisUse(DelayRelease());
}

Routine ThrownPart::DelayRelease() {
  co_await Seconds(launch_delay_);
  is_delay_done_ = true;
  ThrowingObjectSkill_SO::StartThrowingSelf(object());
}

void ThrownPart::Fly() { ThrowingObjectSkill_SO::DuringThrowingSelf(object(), velocity_throw_); }

void ThrownPart::DuringSkill(float /*deltaTime*/) {
  if (is_delay_done_) Fly();
}

void ThrownPart::MoreTimeDuring() {
  if (is_delay_done_) Fly();
}

void ThrownPart::FullEndMoreTimeDuring() {
  SkillBaseObjectPart::FullEndMoreTimeDuring();
  Return();
}

void ThrownPart::ResetSkill() {
  SkillBaseObjectPart::ResetSkill();
  Return();
}

void ThrownPart::Return() {
  is_delay_done_ = false;
  InstantDisableHitBox();
  HideEffects();
  ThrowingObjectSkill_SO::FullEndThrowingSelf(object(), owner().object(), home_);
}

}  // namespace isles
