/*
 * Walks a normal attack through its swings. PlayAnimation picks the swing and moves next_swing_ on
 * at once, so Hit sees the swing to come. SkillUpdate ages the pause that PlayAnimation zeroes,
 * and a routine started by the last swing makes CheckCanUseSkill refuse presses while it runs.
 */
#include "game/combat/skills/combo_part.hpp"

namespace isles {
namespace {

// From the start of a swing until the combo starts over.
constexpr float kTimeBackFirst = 2.0F;
constexpr float kLockOutSeconds = 0.7F;
constexpr float kFinisherForce = 120.0F;
constexpr float kShakeIntensity = 2.0F;
constexpr float kShakeSeconds = 0.2F;

DamageSide Other(DamageSide side) {
  return side == DamageSide::Left ? DamageSide::Right : DamageSide::Left;
}

}  // namespace

bool ComboPart::CheckCanUseSkill(DynamicSkill* player_skill_button) {
  if (!lock_out_.running()) return SkillBaseObjectPart::CheckCanUseSkill(player_skill_button);
  // The press showed the arrow, and no run will come to hide it.
  HideArrow();
  return false;
}

void ComboPart::PlayAnimation(bool isCrossfade) {
  const int swing = time_back_counter_ >= kTimeBackFirst ? 0 : next_swing_;
  time_back_counter_ = 0.0F;
  PlayVoice(voices_.at(swing));
  // With a left first side, swings 0 to 3 go left, right, left, right.
  current_damage_side = swing % 2 == 0 ? first_side_ : Other(first_side_);
  PlayKitAnimation(swing, isCrossfade);
  // After swing 3 this wraps to 0, which both starts the lock-out and marks the finisher for Hit.
  next_swing_ = (swing + 1) % kSwings;
  if (next_swing_ == 0) lock_out_ = StartRoutine(WaitDelayFullCombo());
}

Routine ComboPart::WaitDelayFullCombo() { co_await Seconds(kLockOutSeconds); }

void ComboPart::UseSkill() {
  TurnTowardAim();
  ShakeCamera(kShakeIntensity, kShakeSeconds);
}

void ComboPart::SkillUpdate(float deltaTime) {
  // Counting stops once the limit is reached, as nothing depends on a longer pause.
  if (time_back_counter_ < kTimeBackFirst) time_back_counter_ += deltaTime;
}

void ComboPart::Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) {
  BeforeComboHit(target);
  const bool finisher = next_swing_ == 0;
  Strike(target, hit_pos, isEnterCollision, true,
         finisher ? kFinisherForce : kDefaultKnockbackForce);
}

void ComboPart::ResetSkill() {
  SkillBaseObjectPart::ResetSkill();
  next_swing_ = 0;
}

}  // namespace isles
