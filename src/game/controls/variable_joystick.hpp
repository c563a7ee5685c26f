#pragma once

#include "game/controls/joystick.hpp"

namespace isles {

class ButtonAttackEffect;
class ButtonExplodeTwiceColorEffect;
class ButtonSmallerBiggerClickEffect;
namespace ui {
class Image;
}

// The movement stick, which appears where the finger lands; or a skill button, which refuses a
// press while its skill is not ready, and starts a casting skill on the press and any other on the
// release.
class VariableJoystick final : public Joystick {
 public:
  // A skill button's; each may be absent.
  ButtonSmallerBiggerClickEffect* tween_effect = nullptr;
  ButtonExplodeTwiceColorEffect* skill_effect = nullptr;
  ButtonAttackEffect* attack_effect = nullptr;
  // The movement stick's handle takes the sprite and size of one of these.
  const ui::Image* normal_handle = nullptr;
  const ui::Image* holding_handle = nullptr;

  // The finger on the movement stick, or -1.
  int pointerID = -1;

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void PointerUpEffect();

 private:
  void OnStart() override;

  void DressHandle(const ui::Image& look);
  void PressSkill(SkillBaseObjectPart& part);
  void ReleaseSkill(SkillBaseObjectPart& part);
  bool ShowsEffects() const;
};

}  // namespace isles
