#pragma once

#include "game/controls/joystick.hpp"

namespace isles {

class ButtonAttackEffect;
class ButtonSmallerBiggerClickEffect;
class NearPlayerAttack;

// The attack stick. A press shows the aim; the release picks a target, soft-locks it and attacks.
// A casting attack starts on the press instead, and the release ends it.
class PlayerAttackJoystick final : public Joystick {
 public:
  NearPlayerAttack* nearPlayerAttack = nullptr;
  ButtonSmallerBiggerClickEffect* tween_effect = nullptr;
  ButtonAttackEffect* attack_effect = nullptr;

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;

 private:
  void OnStart() override;
  void Attack(SkillBaseObjectPart& part);
};

}  // namespace isles
