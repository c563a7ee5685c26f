/*
 * Runs either the movement stick or a skill button, chosen by `isMovingJoystick`. The movement
 * stick moves its base under the finger, changes its handle's look and hides again on release. A
 * skill button checks cooldown and mana, shows its range, and launches or ends its skill around
 * the base class's own press and release handling.
 */
#include "game/controls/variable_joystick.hpp"

#include "engine/ui/image.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/hud/press_effects.hpp"

namespace isles {

void VariableJoystick::OnStart() {
  Joystick::OnStart();
  Show(background, !isMovingJoystick);
  Show(cancel_zone, false);
  Show(range, false);
}

void VariableJoystick::OnPointerDown(const ui::PointerEvent& event) {
  if (isMovingJoystick) {
    pointerID = event.pointer_id;
    DressHandle(*holding_handle);
    // The base is placed before the press is passed on, since the input is measured from its
    // position; the other way round, the first input would come from where it last stood.
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    Show(background, true);
    Joystick::OnPointerDown(event);
  } else if (SkillBaseObjectPart* part = bound_skill(); part != nullptr && part->CheckCDandMana()) {
    PressSkill(*part);
    Joystick::OnPointerDown(event);
  }
  // Passing on the press counts as a drag, so the flag is reset until the finger really moves.
  isDragged = false;
}

void VariableJoystick::OnPointerUp(const ui::PointerEvent& event) {
  if (isMovingJoystick) {
    pointerID = -1;
    DressHandle(*normal_handle);
    Show(background, false);
  } else {
    Show(cancel_zone, false);
    Show(range, false);
    // This comes before the base's release, which sets the input to zero.
    if (SkillBaseObjectPart* part = bound_skill()) ReleaseSkill(*part);
  }
  Joystick::OnPointerUp(event);
  isDragged = false;
}

void VariableJoystick::DressHandle(const ui::Image& look) {
  handle->object().Get<ui::Image>().sprite = look.sprite;
  // The reach keeps the handle size measured at creation, so a new look does not change how far
  // the finger must travel.
  handle->SetSize(look.object().Get<ui::RectTransform>().size());
}

void VariableJoystick::PressSkill(SkillBaseObjectPart& part) {
  if (ShowsEffects()) {
    tween_effect->ButtonDown();
    if (attack_effect != nullptr) attack_effect->ButtonDown();
  }
  part.RotateArrow();
  Show(range, true);
  if (part.skill().isCastingSkill) {
    Show(cancel_zone, false);
    StartRoutine(SkillBase::UseSkill(&part, true, false, nullptr));
  }
}

void VariableJoystick::ReleaseSkill(SkillBaseObjectPart& part) {
  // The check covers only the effects; the steps below run whatever it returns.
  if (part.CheckCDandMana()) PointerUpEffect();
  if (!part.skill().isCastingSkill) {
    StartRoutine(SkillBase::UseSkill(&part, true, false, skillDynamic));
    return;
  }
  if (!part.isSkillFullEnd) part.CancelOrDoneSkill();
  part.HideArrow();
}

void VariableJoystick::PointerUpEffect() {
  if (!ShowsEffects()) return;
  tween_effect->ButtonUp();
  if (skill_effect != nullptr) skill_effect->ButtonUp();
  if (attack_effect != nullptr) attack_effect->ButtonUp();
}

bool VariableJoystick::ShowsEffects() const {
  // `tween_effect` stands for the whole set: without it the other two stay still as well, which is
  // why callers test only those for null.
  return tween_effect != nullptr && !CreativeBuild::IsSet(&CreativeBuild::isHideUIOutside);
}

}  // namespace isles
