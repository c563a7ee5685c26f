/*
 * Binds a HUD button to one skill of the drawn weapon and keeps its icon, cooldown and lock in
 * step with that skill. Binding and clearing both go through the same release step, which detaches
 * the old skill part and drops its aim, its queued press and any launch still pending. The lock is
 * worked out from the held weapon's mastery, so it has to be refreshed when either changes.
 */
#include "game/controls/dynamic_skill.hpp"

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/controls/joystick.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {

void DynamicSkill::OnStart() {
  if (skill_SKOP == nullptr) childHud_joystick->PlayerJoystickObject->SetActive(false);
}

void DynamicSkill::ChangeSkill(const SkillBase& new_skillBase, SkillBaseObjectPart& newSkill) {
  // Releasing comes first because it clears the old part's display flags; done after, it would
  // clear those of the skill just bound.
  ReleasePart();
  skill_base = &new_skillBase;
  skill_SKOP = &newSkill;
  newSkill.isSkillDisplaying = true;
  CheckCDText(newSkill);
  childHud_joystick->PlayerJoystickObject->SetActive(true);
  skill_icon->sprite = new_skillBase.skill_icon;
  UpdateLevelRequire();
}

void DynamicSkill::CheckCDText(SkillBaseObjectPart& new_skillOP) {
  new_skillOP.is_can_display_cd = true;
  // `CheckCD` is true when the skill is ready, so the cover shows on the opposite.
  ShowCooldown(!new_skillOP.CheckCD());
}

void DynamicSkill::ClearSkill() {
  ReleasePart();
  ShowCooldown(false);
  childHud_joystick->PlayerJoystickObject->SetActive(false);
}

void DynamicSkill::ReleasePart() {
  if (skill_SKOP == nullptr) return;
  skill_SKOP->is_can_display_cd = skill_SKOP->isSkillDisplaying = false;
  // A finger may be aiming it, or have queued it; neither carries over to the next skill here.
  skill_SKOP->HideArrow();
  if (entityUsingSkill->Queue_Next_Skill_Play == this) {
    entityUsingSkill->Queue_Next_Skill_Play = nullptr;
  }
  // Launched a frame ago, it would start with the next weapon's moves.
  queued_start_.Stop();
  skill_base = nullptr;
  skill_SKOP = nullptr;
}

void DynamicSkill::ShowCooldown(bool visible) {
  if (skill_cd_uiText == nullptr) return;
  skill_cd_uiText->object().SetActive(visible);
  cooldownCover->SetActive(visible);
}

void DynamicSkill::UpdateLevelRequire() {
  const WeaponObjectPart* weapon = entityUsingSkill->Entity_weaponHolding;
  if (lockedObject == nullptr || skill_base == nullptr || weapon == nullptr) return;
  // A skill with unlock level 20 is locked at mastery 19 and open at 20.
  const bool locked = weapon->WeaponMasteryLevelCurrent() < skill_base->skill_level_unlock;
  for (Object* mark : {lockedObject, locked_black_img, redround}) mark->SetActive(locked);
  button_function->SetEnabled(!locked);
  if (locked) {
    level_require_txt->SetText(std::to_string(skill_base->skill_level_unlock));
    // The range may be showing from a press, and the stick that would hide it has just been
    // disabled.
    range_object->SetActive(false);
  }
}

void DynamicSkill::PlayQueuedSkill() {
  // The handle is kept so that a change of skill can still stop this launch.
  queued_start_ = StartRoutine(SkillBase::UseSkill(skill_SKOP, true, IsNormalAttack, nullptr));
}

void PlayerSkillButtonManager::UpdateAllSkillUnlock() {
  for (DynamicSkill* button : buttons()) {
    if (button != nullptr) button->UpdateLevelRequire();
  }
}

}  // namespace isles
