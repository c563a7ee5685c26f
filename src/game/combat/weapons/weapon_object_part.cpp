/*
 * Keeps the state of one weapon: its owner, its mastery level and experience, and the damage that
 * follows from them. `OnStart` links the owner, builds the skill parts and then works out the
 * values, while `AddExpMasteryWeapon` leads through `MasteryLevelUp` to
 * `RewriteWeaponMasteryLevelExp`, which recomputes and redraws. Weapons that are not the player's
 * skip the mastery and damage steps.
 */
#include "game/combat/weapons/weapon_object_part.hpp"

#include <algorithm>
#include <cmath>

#include "game/combat/skills/skill_base.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/entity/entity_base.hpp"
#include "game/hud/ui_weapon_mastery.hpp"

namespace isles {
namespace {

constexpr int kLevelsPerStatPoint = 4;
constexpr int kStatPointsPerDamage = 2;

// Grows faster than the square of the level; level 1 needs 1 + 69 = 70.
int ExpToLeave(int level) { return ToInt(std::pow(static_cast<float>(level), 2.23F) + 69.0F); }

}  // namespace

void WeaponObjectPart::OnStart() {
  // Must run first: it sets `entity` and, for a player's weapon, the attribute that the later
  // steps read.
  WeaponBase::BaseAwake(*entity, *this);
  InitWeapon();
  SetDefaultValue();
  UpdateCurrentValue();
}

void WeaponObjectPart::InitWeapon() {
  weaponBase->InitAndAddToList(*this, is_player_weapon ? skillbtns->buttons() : SkillButtons{});
}

void WeaponObjectPart::SetDefaultValue() {
  if (is_player_weapon) weaponMasteryLevelCurrent_ = std::max(weaponMasteryLevelCurrent_, 1);
}

void WeaponObjectPart::SetThrown(bool thrown) const {
  for (const Object* model : {weaponModel, SubWeaponTransform}) {
    if (model == nullptr) continue;
    // Not the model itself, which shows whether the weapon is equipped.
    for (Object* piece : model->children()) piece->SetActive(!thrown);
  }
}

void WeaponObjectPart::Initiate() {
  if (!is_player_weapon) return;
  weaponAttributeName = GetWeaponTypeAttribute(weaponBase->weaponType);
  SetValueAffectAttribute();
}

void WeaponObjectPart::SetValueAffectAttribute() {
  if (!entity->IsPlayer) return;
  const int level = weaponMasteryLevelCurrent_;
  // A fully mastered weapon also grows with its owner.
  const int masteries = level / WeaponMasteryLevelMax;
  // Whole points only: level 11 gives 11 / 4 = 2.
  const int from_levels = level / kLevelsPerStatPoint;
  value_affect_attribute =
      ToInt(static_cast<float>(masteries) * static_cast<float>(entity->LevelCurrent()) * 0.1F +
            static_cast<float>(from_levels));
}

void WeaponObjectPart::UpdateCurrentValue() {
  if (!is_player_weapon) return;
  const int stat = entity->GetStatPointByAttributeName(weaponAttributeName, false);
  // The sum is taken before the halving, so odd parts are not lost twice: 3 and 5 add 4 to the
  // base damage, where halving each would add 3.
  weaponCurrentDamage =
      weaponBaseDamage + SaturatingAdd(value_affect_attribute, stat) / kStatPointsPerDamage;
  weaponCurrentNextLevelExp_ = ExpToLeave(weaponMasteryLevelCurrent_);
}

void WeaponObjectPart::AddExpMasteryWeapon(int exp) {
  if (!is_player_weapon) return;
  if (exp > 0) {
    weaponExpCurrent_ = SaturatingAdd(weaponExpCurrent_, exp);
    if (weaponExpCurrent_ >= weaponCurrentNextLevelExp_) {
      // Surplus experience is dropped: with 60 of 70, a gain of 50 leaves 0, not 40.
      weaponExpCurrent_ = 0;
      if (weaponMasteryLevelCurrent_ < WeaponMasteryLevelMax - 1) MasteryLevelUp();
    }
  }
  DrawMastery();
}

void WeaponObjectPart::MasteryLevelUp() {
  RewriteWeaponMasteryLevelExp(weaponMasteryLevelCurrent_ + 1, 0);
  skillbtns->UpdateAllSkillUnlock();
}

void WeaponObjectPart::RewriteWeaponMasteryLevelExp(int level, int exp) {
  weaponMasteryLevelCurrent_ = level;
  weaponExpCurrent_ = exp;
  // The order matters, since the damage reads `value_affect_attribute` and the drawing needs the
  // new experience goal.
  SetValueAffectAttribute();
  UpdateCurrentValue();
  DrawMastery();
}

void WeaponObjectPart::DrawMastery() const {
  ui_weapon_mastery->DrawWeaponMastery(weaponMasteryLevelCurrent_, weaponExpCurrent_,
                                       weaponCurrentNextLevelExp_);
}

std::string WeaponObjectPart::GetSkillString(bool isGetSkillName, int order) const {
  const auto& skills = weaponBase->skills;
  // `order` counts from 1. If entry 0 is the normal combo it is skipped, so order 1 reads entry 1;
  // else order 1 reads entry 0.
  const int index = skills[0]->isNormalComboAttack ? order : order - 1;
  if (order < 1 || index >= kWeaponSkillCount - 1) return {};
  const SkillBase& skill = *skills.at(index);
  return isGetSkillName ? skill.skill_name : std::to_string(skill.skill_level_unlock);
}

}  // namespace isles
