#pragma once

#include <array>
#include <string>

#include "engine/scene/component.hpp"
#include "game/combat/weapons/weapon_base.hpp"

namespace isles {

class PlayerSkillButtonManager;
class SkillBaseObjectPart;
class UI_WeaponMastery;

// One weapon of one entity: its models, its skill parts and its damage. The player's weapons also
// have a mastery level, which kills raise and which adds to the weapon's stat.
class WeaponObjectPart final : public Component {
 public:
  static constexpr int WeaponMasteryLevelMax = 600;

  WeaponBase* weaponBase = nullptr;
  EntityBase* entity = nullptr;
  // Objects of their own, which the kit moves between anchors; either may be absent.
  Object* weaponModel = nullptr;
  Object* SubWeaponTransform = nullptr;

  // For the player's weapons.
  bool is_player_weapon = false;
  int weaponBaseDamage = 0;
  UI_WeaponMastery* ui_weapon_mastery = nullptr;
  PlayerSkillButtonManager* skillbtns = nullptr;

  // Filled when the weapon starts: the normal attack, then the skills; null where there is none.
  std::array<const SkillBase*, kWeaponSkillCount> Weapon_Skill_SO_List{};
  std::array<SkillBaseObjectPart*, kWeaponSkillCount> Weapon_Skill_SKOP_List{};
  // What its skills multiply by their modifier.
  int weaponCurrentDamage = 0;
  // The stat that it draws on, and what its mastery adds to that.
  AttributeName weaponAttributeName = AttributeName::Melee;
  int value_affect_attribute = 0;
  // The kit's pending move of the models.
  RoutineHandle move_model_routine;

  int WeaponMasteryLevelCurrent() const { return weaponMasteryLevelCurrent_; }
  int WeaponExpCurrent() const { return weaponExpCurrent_; }
  int WeaponExpNextLevel() const { return weaponCurrentNextLevelExp_; }

  void Initiate();
  // Its models are out of sight while a skill shows them flying.
  void SetThrown(bool thrown) const;
  // Works out a player's weapon's damage and next level anew.
  void UpdateCurrentValue();
  void SetEnemyWeaponDamage(int damage) { weaponCurrentDamage = damage; }
  // At most one level at a time; the surplus is dropped.
  void AddExpMasteryWeapon(int exp);
  void RewriteWeaponMasteryLevelExp(int level, int exp);
  void DrawMastery() const;
  // The name, or else the unlock level, of skill 1, 2 or 3; a combo does not count as one.
  std::string GetSkillString(bool isGetSkillName, int order) const;

 private:
  void OnStart() override;
  void InitWeapon();
  void SetDefaultValue();
  void SetValueAffectAttribute();
  void MasteryLevelUp();

  int weaponMasteryLevelCurrent_ = 0;
  int weaponExpCurrent_ = 0;
  int weaponCurrentNextLevelExp_ = 0;
};

}  // namespace isles
