#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

// The on-screen controls of sailing. Each is shown and hidden with its object.
namespace isles {

class BoatController;
class BoatPlayerLocationCollider;
class JoystickBase;
class PlayerCharacter;
namespace ui {
class Slider;
}

// Boards the boat whose trigger the player entered last.
class ButtonIn final : public Component {
 public:
  BoatPlayerLocationCollider* current_boat = nullptr;

  void ButtonPress();
};

class ButtonOut final : public Component {
 public:
  BoatPlayerLocationCollider* current_boat = nullptr;

  void ButtonPress();
};

// The steering slider, which stands in for the movement stick and feeds it -1, 0 or 1. Let go, it
// slides back to the middle.
class ButtonMove final : public Component, public ui::PointerHandler {
 public:
  ui::Slider* slider = nullptr;
  JoystickBase* moveJoystick = nullptr;

  void ActiveButtonMove();
  // Leaves the slider in the middle and the stick at rest.
  void DeactiveButtonMove();

  void OnPointerDown(const ui::PointerEvent& /*event*/) override { returnToMidRoutine_.Stop(); }
  void OnPointerUp(const ui::PointerEvent& event) override;

 private:
  void OnFrame() override;
  Routine ReturnToMid();

  RoutineHandle returnToMidRoutine_;
};

// Drives the boat, and spins its fan, for as long as it is held.
class MoveForwardButton final : public Component, public ui::PointerHandler {
 public:
  PlayerCharacter* player = nullptr;
  Object* fan_image = nullptr;

  void BoatButtonDown();
  void BoatButtonUp();

  void OnPointerDown(const ui::PointerEvent& /*event*/) override { BoatButtonDown(); }
  void OnPointerUp(const ui::PointerEvent& /*event*/) override { BoatButtonUp(); }

 private:
  BoatController* ridden_boat() const;
  Routine SpinFan();

  RoutineHandle fan_routine_;
};

// Switches between the controls of walking and those of sailing.
class BoatUIManager final : public Component {
 public:
  ButtonIn* buttonIn = nullptr;
  ButtonMove* buttonMove = nullptr;
  MoveForwardButton* buttonMoveForward = nullptr;
  ButtonOut* buttonOut = nullptr;

  void TurnOnBoatUI();
  void TurnOffBoatUI();

 private:
  void ShowButtons(bool sailing);
};

}  // namespace isles
