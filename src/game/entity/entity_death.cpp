// The entity's death, removal and return.

#include "engine/animation/animator.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/hub/game_manager.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {
namespace {

constexpr float kDeathFadeSeconds = 0.2F;
constexpr float kRemovalSeconds = 0.8F;
// The puff that covers a body as it goes, in the hub's pool.
constexpr int kVanishEffect = 1;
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
  DontDestroyGameManager::instance->uncommonParticlePool->PlayParticleInPool(transform().position(),
                                                                             kVanishEffect);
  object().SetActive(false);
  EntityRemoved();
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
