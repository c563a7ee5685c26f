// The entity's death, removal and return.

#include "engine/animation/animator.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {
namespace {

constexpr float kDeathFadeSeconds = 0.2F;
constexpr float kRemovalSeconds = 0.8F;
constexpr Vec3 kRespawnEffectOffset{0.0F, 1.1F, 0.0F};

}  // namespace

void EntityBase::EntityDeath(EntityBase* source) {
  if (IsDeath) return;
  IsDeath = true;
  moveBehaviour->IsCanMove = false;
  StopRestore();
  backPatrolFullHPRoutine_.Stop();
  on_cut_off.Invoke();
  PlayDeathAnimation();
  StartRoutine(DelayDisableObject());
  if (source != nullptr && !IsPlayer) source->EntityKilled(*this);
}

void EntityBase::PlayDeathAnimation() {
  animator->CrossFade(GlobalAnimIDs::GetAnimIDDie, kDeathFadeSeconds);
}

Routine EntityBase::DelayDisableObject() {
  co_await Seconds(kRemovalSeconds);
  ChangeEntityAnimatorController(true);
  object().SetActive(false);
  EntityRemoved(IsBoss ? GlobalVariables::delayBossRespawnTime : GlobalVariables::delayRespawnTime);
}

void EntityBase::RespawnEntity() {
  IsDeath = false;
  moveBehaviour->IsCanMove = true;
  object().SetActive(true);
  // Its collider went without a word to the water, or to whoever held it stunned.
  LeaveWater();
  ClearAllEffect();
  UpdateCurrentValue();
  _currentHP = entityCurrentMaxHP;
  ChangeCurrentHP(this, 0);
  SelfOutCombat();
  DontDestroyGameManager::instance->SpawnRespawnEffect(transform().position() +
                                                       kRespawnEffectOffset);
}

}  // namespace isles
