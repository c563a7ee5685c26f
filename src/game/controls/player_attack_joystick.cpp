/*
 * Drives the attack button from press to release. A press is taken only if a skill is bound and
 * off cooldown; it then shows the aim and the range. The release asks `NearPlayerAttack` for a
 * target, locks onto it, and launches the skill or ends a cast. The base stick is told of the
 * release last, because it wipes the input.
 */
#include "game/controls/player_attack_joystick.hpp"

#include "game/camera/select_and_lock_target.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/controls/near_player_attack.hpp"
#include "game/hud/press_effects.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

bool HudIsShown() { return !CreativeBuild::IsSet(&CreativeBuild::isHideUIOutside); }

}  // namespace

void PlayerAttackJoystick::OnStart() {
  Joystick::OnStart();
  Show(background, true);
  Show(cancel_zone, false);
  Show(range, false);
}

void PlayerAttackJoystick::OnPointerDown(const ui::PointerEvent& event) {
  if (HudIsShown()) {
    tween_effect->ButtonDown();
    attack_effect->ButtonDown();
  }
  SkillBaseObjectPart* part = bound_skill();
  // Returning before the base class sees the press means that the drags which follow are ignored
  // too.
  if (part == nullptr || !part->CheckCD()) return;
  part->RotateArrow();
  Show(range, true);
  if (part->skill().isCastingSkill) {
    Show(cancel_zone, false);
    StartRoutine(SkillBase::UseSkill(part, true, false, nullptr));
  }
  Joystick::OnPointerDown(event);
  // The base handles a press as a drag and sets this flag; clearing it leaves only real movement
  // to count as aiming.
  isDragged = false;
}

void PlayerAttackJoystick::OnPointerUp(const ui::PointerEvent& event) {
  if (HudIsShown()) {
    tween_effect->ButtonUp();
    attack_effect->ButtonUp();
  }
  Show(range, false);
  if (SkillBaseObjectPart* part = bound_skill()) Attack(*part);
  Joystick::OnPointerUp(event);
  isDragged = false;
}

void PlayerAttackJoystick::Attack(SkillBaseObjectPart& part) {
  // The target is locked before the skill is launched below. Finding none does not stop the
  // attack.
  if (EntityBase* target = nearPlayerAttack->GetTarget()) {
    nearPlayerAttack->player->virtual_cameras->SoftLockTarget(*target);
  }
  if (!part.skill().isCastingSkill) {
    StartRoutine(SkillBase::UseSkill(&part, true, false, skillDynamic));
    return;
  }
  // A cast that has already run its course is not ended a second time.
  if (!part.isSkillFullEnd) part.CancelOrDoneSkill();
  part.HideArrow();
}

}  // namespace isles
