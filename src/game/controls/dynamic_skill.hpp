#pragma once

#include "engine/scene/component.hpp"
#include "game/combat/weapons/weapon_base.hpp"

namespace isles {

class JoystickBase;
class SkillBaseObjectPart;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One skill button of the HUD. While a weapon is drawn it is bound to one of its skills and shows
// that skill's icon, cooldown and lock; otherwise its stick is hidden.
class DynamicSkill final : public Component {
 public:
  bool IsNormalAttack = false;
  EntityBase* entityUsingSkill = nullptr;
  JoystickBase* childHud_joystick = nullptr;
  ui::Image* skill_icon = nullptr;
  // Both or neither.
  ui::Text* skill_cd_uiText = nullptr;
  Object* cooldownCover = nullptr;
  // The lock: all of these, or none for a button that is never locked.
  Object* lockedObject = nullptr;
  Object* locked_black_img = nullptr;
  Object* redround = nullptr;
  ui::Text* level_require_txt = nullptr;
  Object* range_object = nullptr;
  // The stick, which the lock disables.
  Component* button_function = nullptr;

  const SkillBase* skill_base = nullptr;
  SkillBaseObjectPart* skill_SKOP = nullptr;

  void ChangeSkill(const SkillBase& new_skillBase, SkillBaseObjectPart& newSkill);
  void ClearSkill();
  // Locks it while the drawn weapon's mastery is below the skill's level.
  void UpdateLevelRequire();
  // Presses the bound skill, if there still is one, without queueing again.
  void PlayQueuedSkill();

 private:
  void OnStart() override;
  void CheckCDText(SkillBaseObjectPart& new_skillOP);
  void ReleasePart();
  void ShowCooldown(bool visible);

  // A queued press that has been launched but has not yet started.
  RoutineHandle queued_start_;
};

// The four buttons that a drawn weapon binds.
class PlayerSkillButtonManager final : public Component {
 public:
  DynamicSkill* attack_btn = nullptr;
  DynamicSkill* first_skill_btn = nullptr;
  DynamicSkill* second_skill_btn = nullptr;
  // May be absent: no weapon has a third skill.
  DynamicSkill* ultimate_skill_btn = nullptr;

  SkillButtons buttons() const {
    return {attack_btn, first_skill_btn, second_skill_btn, ultimate_skill_btn};
  }
  void UpdateAllSkillUnlock();
};

}  // namespace isles
