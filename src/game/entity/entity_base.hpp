#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"
#include "game/entity/entity_types.hpp"

namespace isles {

class Animator;
class BasicBehaviour;
class CharacterMover;
class DynamicSkill;
class EnemySpawner;
class FixedHeadPos;
class HealthBar;
class ManaBar;
class MoveBehaviour;
class NavAgent;
class SkillArrowDirection;
class SkillBaseObjectPart;
class UseSkillBehaviour;
class WeaponObjectPart;
struct CharacterControllerScriptBase;
struct EventDataCombatSkill;
namespace tavrin {
template <typename T>
class TypedGameEvent;
}

// What the player, enemies and boats have in common: level, stats, HP and mana, being in combat,
// being knocked about, dying and coming back. HP and mana stay between 0 and their maxima.
//
// The implementation is divided by topic: entity_base.cpp (start), entity_attributes.cpp,
// entity_combat.cpp, entity_knockback.cpp and entity_death.cpp.
class EntityBase : public Component {
 public:
  static constexpr int MaxLevel = 2550;
  static constexpr int StatPointPerLevel = 3;

  // Wiring.

  // Its kind, by which quests count kills.
  std::string Entity_Name;
  // Equal ids mean the same entity.
  std::string Entity_Unique_ID;
  bool IsBoss = false;
  // Divides every force.
  float mass = 10.0F;
  EnemySpawner* enemySpawner = nullptr;
  FixedHeadPos* fixed_head_pos = nullptr;
  // Where weapon models hang.
  Object* holdingRoot = nullptr;
  Object* holdingChest = nullptr;
  Object* holdingLeftHand = nullptr;
  Object* holdingRightHand = nullptr;
  Object* left_hand_pos = nullptr;
  Object* right_hand_pos = nullptr;
  // Where the lock icon sits; unless set, the last child at creation.
  Object* LockTargetIconPosition = nullptr;
  HealthBar* _healthBar = nullptr;
  // Only an entity that has one pays mana for its skills.
  ManaBar* _manaBar = nullptr;
  CharacterMover* characterController = nullptr;
  Animator* animator = nullptr;
  const CharacterControllerScriptBase* animatorController = nullptr;
  const CharacterControllerScriptBase* normal_AnimatorController = nullptr;
  BasicBehaviour* basicBehavior = nullptr;
  MoveBehaviour* moveBehaviour = nullptr;
  UseSkillBehaviour* useSkillBehaviour = nullptr;
  SkillArrowDirection* skillArrow = nullptr;
  // The agent on the same object, if any; found at the start.
  NavAgent* Entity_navmeshAgent = nullptr;
  tavrin::TypedGameEvent<EventDataCombatSkill>* combat_skill_event = nullptr;

  // State that other systems share.

  bool IsPlayer = false;
  bool IsTargetingPlayer = false;
  bool InWater = false;
  bool IsDeath = false;
  bool IsStunt = false;
  bool isInCombat = false;
  // Another entity hurt this one, and which. An enemy's tree clears both when it has reacted.
  bool isJustDamaged = false;
  Ref<EntityBase> entityDamageSource;
  // A knockback has run out, so an enemy may walk again once it lands.
  bool IsEntityStartFallingAfterForceImpact = false;
  bool IsEntityJustLevelUp = false;
  std::vector<HumanStatus> status_effects;

  WeaponObjectPart* Entity_weaponHolding = nullptr;
  SkillBaseObjectPart* Entity_SBOP_Playing = nullptr;
  DynamicSkill* Queue_Next_Skill_Play = nullptr;
  // Routines that skill effects run on this entity. A key whose routine has ended is free.
  std::map<std::string, RoutineHandle, std::less<>> Entity_routines_dict;
  // Invoked when the entity dies or is deactivated: its skills drop whatever they are doing.
  Handlers<> on_cut_off;

  // Attributes as they are saved: spent points, without accessories.

  int _levelCurrent = 0;
  int _expCurrent = 0;
  int _statPointAvailable = 0;
  int _sp_Melee = 0;
  int _sp_Defense = 0;
  int _sp_Sword = 0;
  int _sp_Gun = 0;
  int _sp_Fruit = 0;
  int _currentHP = 1;
  int _currentMana = 1;
  // The maxima before the accessories' bonuses.
  int entityCurrentMaxHP = 0;
  int entityCurrentMaxMana = 0;
  // Those bonuses.
  int _melee_ac_modify = 0;
  int _defense_ac_modify = 0;
  int _sword_ac_modify = 0;
  int _gun_ac_modify = 0;
  int _fruit_ac_modify = 0;
  int entityCurrentMaxHP_ac_modify = 0;
  int entityCurrentMaxMana_ac_modify = 0;
  // What killing it is worth.
  int entityExpMin = 0;
  int entityExpMax = 0;
  int entityGoldMin = 0;
  int entityGoldMax = 0;

  // True for a thing, such as a boat: it has no locomotion, bars, regeneration or death.
  virtual bool IsDeathObject() const = 0;

  // Attributes.

  int LevelCurrent() const { return _levelCurrent; }
  int ExpCurrent() const { return _expCurrent; }
  int ExpNextLevel() const { return entityCurrentNextLevelExp_; }
  int StatPointAvailable() const { return _statPointAvailable; }
  int CurrentHP() const { return _currentHP; }
  int CurrentMana() const { return _currentMana; }
  int MaxHP() const { return SaturatingAdd(entityCurrentMaxHP, entityCurrentMaxHP_ac_modify); }
  int MaxMana() const {
    return SaturatingAdd(entityCurrentMaxMana, entityCurrentMaxMana_ac_modify);
  }
  // The spent points, plus the accessories' bonus unless it is for the stat screen.
  int GetStatPointByAttributeName(AttributeName name, bool isForStatScreen) const;

  // Adds `hp`: negative hurts, 0 only clamps and redraws. True when it leaves the entity at 0.
  // Only the player hurts others.
  bool ChangeCurrentHP(EntityBase* source, int hp, bool IsDefaultDamageKnockback = false,
                       DamageSide damageSide = DamageSide::None, const Vec3& damageDirection = {},
                       float default_force = kDefaultKnockbackForce);
  void ChangeCurrentMana(int mana);
  // May raise several levels. The player's goes through `PlayerExpManager`.
  void AddExp(int exp);
  void AddStatPointToAttribute(AttributeName attributeName);
  // The stat after spending one available point on it, if that can be done.
  int AddSP(int _attribute_sp_now);
  // Works out the player's maxima and next level from the level and stats.
  void UpdateCurrentValue();
  void SetDefaultStat();

  // True while there is more to restore.
  bool RestoreHealthPerSecond(int health_restore);
  bool RestoreManaPerSecond(int mana_restore);
  // Sets what anyone but the player regains in a tick to a fifth of the maximum HP.
  void UpdateRestoreRate();
  void StartRestore();
  void StopRestore();

  void ShowHealthBar();
  void HideHealthBar();
  virtual void LockedTarget() { ShowHealthBar(); }
  virtual void UnlockTarget() { HideHealthBar(); }

  // Combat.

  // A hitbox touched this entity, or let go of it.
  void OnCollisionSkill(SkillBaseObjectPart& skill, const Vec3& hit_pos, bool isEnterCollision) {
    CallSkill(skill, hit_pos, isEnterCollision);
  }
  // Hands the hit to the skill that made it.
  void CallSkill(SkillBaseObjectPart& skill, const Vec3& hit_pos, bool isEnterCollision);
  virtual void DoKnockback(bool IsDefaultDamageKnockback, const Vec3& damageDirection, float force,
                           bool isOnlyUpForce, bool isPlusUpForce, MyForceMode forceMode);
  void DamageBounce(MyForceMode forceMode, const Vec3& dir, float force, bool isOnlyUpForce,
                    bool isPlusUpForce);
  void ApplyEffect(HumanStatus effect);
  // Lifts the effect even when it was applied more than once.
  void ClearEffect(HumanStatus effect);
  void ClearAllEffect();
  // Tells analytics of the blow that left this entity at 0 HP.
  void RaiseEventCombat(const SkillBaseObjectPart& source_damage_skill, const EntityBase& source,
                        int hp);
  // Gives up a chase: heals to full 15 s later unless hurt before. An enemy adds its own steps.
  virtual void BackToPatrol();
  // To the normal set, or else to `script`.
  void ChangeEntityAnimatorController(bool isBackToNormalController,
                                      const CharacterControllerScriptBase* script = nullptr);

  // Water.

  virtual void EntityInWater() {}
  virtual void EntityOutWater() {}
  void StartWaterDamage();
  void StopWaterDamage();
  // Like `ChangeCurrentHP`, but it neither starts a combat nor knocks back.
  bool ChangeCurrentHPByWaterDamage(EntityBase* source, int hp);

  // Death.

  // Acts once in a life. The entity is hidden 0.8 s later.
  virtual void EntityDeath(EntityBase* source);
  // Active, whole, out of combat, out of the water and not stunned.
  virtual void RespawnEntity();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  // The subclass's own start: after the default stats, before the derived values.
  virtual void EntityStart() = 0;
  virtual void EntityStartDone() {}
  virtual void EntityDamaged(EntityBase* source, DamageSide damageSide);
  // Whether it is free to be seen reeling from a blow.
  virtual bool MayFlinch() const { return false; }
  virtual void SelfInCombat();
  virtual void SelfOutCombat();
  virtual void EntityLevelUp();
  virtual void PlayerLogStatBuildEvent() {}
  // An enemy tells its movement whether gravity is its own affair.
  virtual void KnockbackStarted(MyForceMode /*forceMode*/) {}
  // This entity has killed `victim`.
  virtual void EntityKilled(EntityBase& /*victim*/) {}
  // The body has been hidden. An enemy asks its spawner to bring it back.
  virtual void EntityRemoved() {}

  void PlayDeathAnimation();
  // Back under normal gravity, no longer swimming or drowning.
  void LeaveWater();

 private:
  bool IsAnother(const EntityBase* entity) const;
  void AddClampedHP(int hp);
  bool DrawOrDie(EntityBase* source);
  void DrawHealthBar();
  void DrawManaBar();
  void EnterCombat();
  static void SourceInCombat(EntityBase& source);

  Routine RestoreManaHealthRoutine();
  Routine OutCombatRoutine();
  Routine WaitOutCombat();
  Routine WaterRoutine();
  Routine DelayDisableObject();
  Routine DoForceImpact(MyForceMode forceMode, Vec3 impact);
  Routine FlyInArc(Vec3 impact);
  void BeginForceImpact(MyForceMode forceMode);

  int entityCurrentNextLevelExp_ = 0;
  int not_player_restore_heal_ = 0;
  int outCombatTimer_ = 0;
  // Shared by every impulse that is under way.
  float impulse_counter_ = 0.0F;
  RoutineHandle mana_health_restore_routine_;
  RoutineHandle WaitOutCombatRoutine_;
  RoutineHandle water_damage_routine_;
  RoutineHandle backPatrolFullHPRoutine_;
};

}  // namespace isles
