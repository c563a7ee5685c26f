// The entity in and out of combat, under status effects and in the water.

#include <algorithm>
#include <utility>

#include "engine/animation/animator.hpp"
#include "game/analytics/event_data.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/hub/game_manager.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {
namespace {

// In real seconds.
constexpr int kOutCombatTime = 4;
constexpr float kGiveUpHealSeconds = 15.0F;
constexpr float kWaterTickSeconds = 0.5F;
// With two ticks a second, 100 HP lasts 49.5 s if nothing else changes it: the first point goes at
// once, the hundredth after 99 waits.
constexpr int kWaterDamage = -1;
constexpr float kFlinchFadeSeconds = 0.04F;

}  // namespace

bool EntityBase::IsAnother(const EntityBase* entity) const {
  return entity != nullptr && entity->Entity_Unique_ID != Entity_Unique_ID;
}

void EntityBase::CallSkill(SkillBaseObjectPart& skill, const Vec3& hit_pos, bool isEnterCollision) {
  skill.SkillCall(*this, hit_pos, isEnterCollision);
}

// Water damage names the victim itself as the source, so it leaves no mark here and causes no
// flinch.
void EntityBase::EntityDamaged(EntityBase* source, DamageSide damageSide) {
  if (!IsAnother(source)) return;
  isJustDamaged = true;
  entityDamageSource = source;
  // A fatal blow must not start a flinch that competes with the death animation.
  if (_currentHP <= 0 || !MayFlinch()) return;
  animator->CrossFade(damageSide == DamageSide::Right ? GlobalAnimIDs::GetAnimIDGotRightHit
                                                      : GlobalAnimIDs::GetAnimIDGotLeftHit,
                      kFlinchFadeSeconds);
}

// Being hurt cancels the pending heal of a given-up chase. Hurting someone else goes straight to
// EnterCombat and leaves that heal pending.
void EntityBase::SelfInCombat() {
  backPatrolFullHPRoutine_.Stop();
  EnterCombat();
}

// Not through the attacker's own `SelfInCombat`: that is for being hurt.
void EntityBase::SourceInCombat(EntityBase& source) { source.EnterCombat(); }

void EntityBase::EnterCombat() {
  // Set before the check, because a running countdown reads this same field: another blow prolongs
  // the fight without starting a second routine.
  outCombatTimer_ = kOutCombatTime;
  if (WaitOutCombatRoutine_.running()) return;
  isInCombat = true;
  StopRestore();
  WaitOutCombatRoutine_ = StartRoutine(OutCombatRoutine());
}

Routine EntityBase::OutCombatRoutine() {
  // The decrement follows the wait. A blow in the middle of a wait sets 4, which drops to 3 when
  // that wait ends, so the fight lasts between 3 and 4 s after it.
  for (; outCombatTimer_ > 0; --outCombatTimer_) co_await RealSeconds(1.0F);
  SelfOutCombat();
}

void EntityBase::SelfOutCombat() {
  outCombatTimer_ = 0;
  // Cleared before StartRestore, since the player's regeneration stops after a tick if it still
  // finds a fight on.
  isInCombat = false;
  StartRestore();
  // Comes last because OutCombatRoutine itself calls this; for RespawnEntity it cuts short a
  // countdown still running.
  WaitOutCombatRoutine_.Stop();
}

void EntityBase::BackToPatrol() {
  // Repeated calls do not push the heal back while it is pending.
  if (!backPatrolFullHPRoutine_.running()) backPatrolFullHPRoutine_ = StartRoutine(WaitOutCombat());
}

Routine EntityBase::WaitOutCombat() {
  co_await Seconds(kGiveUpHealSeconds);
  // Adding the whole maximum is enough, as the sum is clamped: 40 + 100 ends at 100. Being
  // positive, it starts no fight.
  if (_currentHP < MaxHP()) ChangeCurrentHP(this, MaxHP());
}

void EntityBase::RaiseEventCombat(const SkillBaseObjectPart& source_damage_skill,
                                  const EntityBase& source, int hp) {
  const DontDestroyGameManager& hub = *DontDestroyGameManager::instance;
  combat_skill_event->Raise({.level = _levelCurrent,
                             .combat_id = hub.player_combat_id,
                             .source = source.Entity_Unique_ID,
                             .destination = Entity_Unique_ID,
                             .type = source_damage_skill.skill().name,
                             .damage_amount = hp,
                             .elapsed_time = hub.elapsed_time});
}

void EntityBase::ApplyEffect(HumanStatus effect) {
  status_effects.push_back(effect);
  if (effect == HumanStatus::Stunt) IsStunt = true;
}

void EntityBase::ClearEffect(HumanStatus effect) {
  const auto first = std::ranges::find(status_effects, effect);
  if (first != status_effects.end()) status_effects.erase(first);
  if (effect == HumanStatus::Stunt) IsStunt = false;
}

void EntityBase::ClearAllEffect() {
  status_effects.clear();
  IsStunt = false;
}

void EntityBase::StartWaterDamage() {
  if (IsDeathObject()) return;
  StopRestore();
  if (!water_damage_routine_.running()) water_damage_routine_ = StartRoutine(WaterRoutine());
}

void EntityBase::StopWaterDamage() { water_damage_routine_.Stop(); }

Routine EntityBase::WaterRoutine() {
  while (_currentHP > 0) {
    ChangeCurrentHPByWaterDamage(this, kWaterDamage);
    co_await Seconds(kWaterTickSeconds);
  }
}

// ChangeCurrentHP would refuse this for an enemy, because the source is the enemy itself and not
// the player.
bool EntityBase::ChangeCurrentHPByWaterDamage(EntityBase* source, int hp) {
  AddClampedHP(hp);
  if (hp < 0) EntityDamaged(source, DamageSide::Left);
  return DrawOrDie(source);
}

void EntityBase::LeaveWater() {
  moveBehaviour->ResetGravity();
  StopWaterDamage();
  // The flag is cleared before the hook runs, and the hook is skipped for one who was not in the
  // water, so repeated calls are harmless to it.
  if (std::exchange(InWater, false)) EntityOutWater();
  animator->SetBool(GlobalAnimIDs::GetParamIDInWater, false);
}

}  // namespace isles
