/*
 * Binds an enemy to its weapon, health bar, movement and behaviour tree, and takes it through
 * streaming, combat, death and respawn. FindParts collects the pointers that the other methods
 * work through, so it has to run before them. Death stops the tree, and EntityRemoved leaves the
 * respawn wait to the spawner, which later calls RespawnEntity and then ResetWander. The tree's
 * "Wander" variable is shared with the tree, and this code only sets it to false.
 */
#include "game/combat/enemies/enemy_base.hpp"

#include "engine/animation/animator.hpp"
#include "engine/behaviour/behaviour_tree.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/audio/sound_players.hpp"
#include "game/camera/fixed_head_pos.hpp"
#include "game/combat/enemies/enemy_move_behaviour.hpp"
#include "game/combat/enemies/enemy_spawner.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/skills/use_skill_behaviour.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/entity/bars.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"

namespace isles {
namespace {

// Positions among the object's children. Reordering either these or the children makes FindParts
// look for a component on the wrong child.
enum Child { kHeadAnchor, kHealthBar, kWeapon };

}  // namespace

void EnemySkillPool::OnStart() {
  enemy->weapon_object = enemy_weapon;
  if (enemy_weapon != nullptr) WeaponBase::BaseAwake(*enemy, *enemy_weapon);
}

void EnemyBase::OnCreate() {
  EntityBase::OnCreate();
  FindParts();
}

// An island that is streamed out ends whatever was under way on its enemies.
void EnemyBase::OnEnable() {
  // An enemy that is dead when its island comes back is hidden again, and its respawn wait goes to
  // the spawner.
  if (IsDeath) {
    object().SetActive(false);
    EntityRemoved();
    return;
  }
  if (Entity_navmeshAgent == nullptr) return;
  // A knockback or a trip home that was cut short by streaming would otherwise leave the agent
  // switched off.
  Entity_navmeshAgent->SetEnabled(true);
  IsTargetingPlayer = false;
  ClearAllEffect();
  ResetWander();
  SelfOutCombat();
}

// Only looks things up, so it may run more than once. The first three children must exist, as the
// span is indexed without a check.
void EnemyBase::FindParts() {
  const std::span<Object* const> children = object().children();
  fixed_head_pos = &children[kHeadAnchor]->Get<FixedHeadPos>();
  _healthBar = &children[kHealthBar]->Get<HealthBar>();
  weapon_object = &children[kWeapon]->Get<WeaponObjectPart>();
  characterController = &object().Get<CharacterMover>();
  animator = &object().Get<Animator>();
  basicBehavior = &object().Get<BasicBehaviour>();
  moveBehaviour = &object().Get<MoveBehaviour>();
  useSkillBehaviour = &object().Get<UseSkillBehaviour>();
  enemySkillPool_ = &object().Get<EnemySkillPool>();
  behaviorTree_ = &object().Get<bt::BehaviourTree>();
  // A handle to the tree's own variable: what is written through it is what the tree's tasks read.
  wander_value_ = behaviorTree_->GetVariable<bool>("Wander");
}

void EnemyBase::EntityStart() {
  IsPlayer = false;
  behaviorTree_->reset_variables_on_restart = true;
  _healthBar->DrawEnemyLevel(std::to_string(level_require));
  HideHealthBar();
  // The start has just wiped a row that came before it.
  if (stat_) SetEnemyStat(*stat_);
}

void EnemyBase::SetEnemyStat(const EnemyStat& stat) {
  stat_ = stat;
  // One on an island that has not been shown yet has not even been created.
  FindParts();
  // A new row also heals: with an hp of 120 both the maximum and the current HP become 120,
  // whatever was lost before.
  entityCurrentMaxHP = _currentHP = stat.hp;
  entityExpMin = stat.exp_min;
  entityExpMax = stat.exp_max;
  entityGoldMin = stat.gold_min;
  entityGoldMax = stat.gold_max;
  UpdateRestoreRate();
  Entity_weaponHolding = weapon_object;
  weapon_object->SetEnemyWeaponDamage(stat.damage);
  weapon_object->weaponBase->SetNormalAttackAnimationFullEndTime(
      GlobalVariables::AttackSpeedToAnimationSpeed(stat.attack_speed));
  ChangeCurrentHP(this, 0);
}

void EnemyBase::HoldWeapon() {
  // The pool's pointer tells whether there is a weapon to draw. FindParts fills `weapon_object`
  // from the third child whatever the pool holds.
  if (enemySkillPool_->enemy_weapon != nullptr)
    weapon_object->weaponBase->HoldWeapon(*weapon_object);
}

void EnemyBase::UnholdWeapon() {
  if (enemySkillPool_->enemy_weapon != nullptr) {
    weapon_object->weaponBase->UnholdWeapon(*weapon_object);
  } else {
    // With nothing to sheathe, it is enough to drop the pointer that SetEnemyStat set.
    Entity_weaponHolding = nullptr;
  }
}

void EnemyBase::ResetWander() {
  *wander_value_ = false;
  isJustDamaged = false;
  UnholdWeapon();
}

void EnemyBase::BackToPatrol() {
  EntityBase::BackToPatrol();
  *wander_value_ = false;
  UnholdWeapon();
}

void EnemyBase::EntityDamaged(EntityBase* source, DamageSide damageSide) {
  ShowHealthBar();
  EntityBase::EntityDamaged(source, damageSide);
}

// Never during a wind-up, which the player has to be able to read.
bool EnemyBase::MayFlinch() const {
  // Bosses never flinch. Others do when no skill part is playing, or once the one playing has
  // struck.
  return !IsBoss && (Entity_SBOP_Playing == nullptr || Entity_SBOP_Playing->HasStruck());
}

void EnemyBase::KnockbackStarted(MyForceMode forceMode) {
  // Every mode but the parabola counts as the old one, in which EnemyMoveBehaviour moves the enemy
  // itself while the agent is off.
  object().Get<EnemyMoveBehaviour>().isOldForceMode = forceMode != MyForceMode::ParabolForce;
}

void EnemyBase::EntityDeath(EntityBase* source) {
  // Another fatal blow to a dead enemy ends here, so the sound and the shutdown are not repeated.
  if (IsDeath) return;
  ResetWander();
  behaviorTree_->Disable();
  PlayDeathSound();
  if (IsBoss) {
    for (SkillBaseObjectPart* part : weapon_object->Weapon_Skill_SKOP_List) {
      // The weapon's list may have empty slots.
      if (part != nullptr) part->CancelOrDoneSkill();
    }
  }
  EntityBase::EntityDeath(source);
}

void EnemyBase::PlayDeathSound() const {
  const EnemySoundController& sounds = *enemySpawner->enemySoundController;
  const Vec3 position = transform().position();
  SoundPool& pool = *SoundPool::Instance;
  // The kind is told by its exact name, and any name not listed here gets a human's cry. "Kinger"
  // has one fixed sound, the others a random one from their set.
  if (Entity_Name == "Kinger") {
    pool.PlaySound(sounds.KingGorillaDie, position);
  } else if (Entity_Name == "Gorila") {
    pool.PlayRandomSound(sounds.BigMonkeyDie, position);
  } else {
    pool.PlayRandomSound(Entity_Name == "Monkey" ? sounds.MonkeyDie : sounds.HumanDie, position);
  }
}

void EnemyBase::EntityRemoved() {
  const float delay =
      IsBoss ? GlobalVariables::delayBossRespawnTime : GlobalVariables::delayRespawnTime;
  // Runs on the spawner, because a routine on this object would end when its island is streamed
  // out.
  enemySpawner->StartRoutine(enemySpawner->DelaySpawn(Entity_Unique_ID, delay));
}

void EnemyBase::RespawnEntity() {
  EntityBase::RespawnEntity();
  Entity_navmeshAgent->SetEnabled(true);
  if (!IsBoss) return;
  // A boss comes back with no cooldown left from its last fight.
  for (SkillBaseObjectPart* part : weapon_object->Weapon_Skill_SKOP_List) {
    if (part != nullptr) part->cooldown_timer = 0.0F;
  }
}

}  // namespace isles
