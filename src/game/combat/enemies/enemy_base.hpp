#pragma once

#include <optional>

#include "engine/behaviour/variables.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {

class EnemyBase;
namespace bt {
class BehaviourTree;
}

// What a row of the stat table gives each enemy of a kind.
struct EnemyStat {
  int hp = 1;
  int damage = 0;
  // Attacks a second.
  float attack_speed = 1.0F;
  int exp_min = 0;
  int exp_max = 0;
  int gold_min = 0;
  int gold_max = 0;
};

// Binds an enemy to its weapon. The tree's tasks reach the skills through it.
class EnemySkillPool final : public Component {
 public:
  EnemyBase* enemy = nullptr;
  // May be absent.
  WeaponObjectPart* enemy_weapon = nullptr;

 private:
  void OnStart() override;
};

// An enemy of any kind: kinds differ only in their data. Its behaviour tree makes the decisions.
//
// Its first three children are its head anchor, its health bar and its weapon, and its last is
// where the lock icon sits. Its other components are on its own object.
class EnemyBase final : public EntityBase {
 public:
  // Only shown on its bar.
  int level_require = 1;
  WeaponObjectPart* weapon_object = nullptr;

  bool IsDeathObject() const override { return false; }
  // Before or after the enemy has started.
  void SetEnemyStat(const EnemyStat& stat);

  void HoldWeapon();
  void UnholdWeapon();
  // Forgets the fight, and sheathes.
  void ResetWander();
  void BackToPatrol() override;

  void EntityDeath(EntityBase* source) override;
  void RespawnEntity() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void EntityStart() override;
  void EntityDamaged(EntityBase* source, DamageSide damageSide) override;
  bool MayFlinch() const override;
  void KnockbackStarted(MyForceMode forceMode) override;
  void EntityRemoved() override;

  void FindParts();
  void PlayDeathSound() const;

  std::optional<EnemyStat> stat_;
  EnemySkillPool* enemySkillPool_ = nullptr;
  bt::BehaviourTree* behaviorTree_ = nullptr;
  // The tree's "Wander": true while the enemy is away from its patrol, after the player.
  bt::Shared<bool> wander_value_;
};

}  // namespace isles
