/*
 * Turns button presses and slider movement into calls on the boat and input for the movement
 * stick. Boarding and leaving go through the trigger held in `current_boat`, while the forward
 * button finds its boat through the player's `mouting_entity`. While sailing, the stick's own
 * object is hidden, but its `input` still carries the steering.
 */
#include "game/boat/boat_controls.hpp"

#include "engine/ui/controls.hpp"
#include "game/boat/boarding_point.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/controls/joystick_base.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kTickSeconds = 0.02F;
constexpr float kMiddle = 0.5F;
constexpr float kPortBelow = 0.4F;
constexpr float kStarboardAbove = 0.6F;
constexpr float kReturnStep = 0.1F;
constexpr Vec3 kFanStep{0.0F, 0.0F, -7.0F};

}  // namespace

void ButtonIn::ButtonPress() {
  if (current_boat != nullptr) current_boat->boatController->MountObject(*current_boat->player);
}

void ButtonOut::ButtonPress() {
  if (current_boat != nullptr) current_boat->boatController->UnmountObject(*current_boat->player);
}

void ButtonMove::ActiveButtonMove() {
  object().SetActive(true);
  moveJoystick->PlayerJoystickObject->SetActive(false);
}

void ButtonMove::DeactiveButtonMove() {
  object().SetActive(false);
  slider->SetValue(kMiddle);
  moveJoystick->input = Vec2(0.0F);
  moveJoystick->PlayerJoystickObject->SetActive(true);
}

void ButtonMove::OnFrame() {
  const float value = slider->value();
  // Both bounds belong to the middle: 0.7 steers 1, 0.3 steers -1, and 0.4 to 0.6 gives 0.
  moveJoystick->input = {value > kStarboardAbove ? 1.0F : value < kPortBelow ? -1.0F : 0.0F, 0.0F};
}

void ButtonMove::OnPointerUp(const ui::PointerEvent& /*event*/) {
  if (!returnToMidRoutine_.running()) returnToMidRoutine_ = StartRoutine(ReturnToMid());
}

Routine ButtonMove::ReturnToMid() {
  // The last step lands on the middle without overshooting, so the exact comparison ends the loop.
  // From 1.0 that takes about five steps, a tenth of a second.
  while (slider->value() != kMiddle) {
    slider->SetValue(MoveTowards(slider->value(), kMiddle, kReturnStep));
    co_await Seconds(kTickSeconds);
  }
}

BoatController* MoveForwardButton::ridden_boat() const {
  // Null when the player rides nothing, or something that is not a boat; the button then just
  // spins or stops its fan.
  return dynamic_cast<BoatController*>(player->mouting_entity);
}

void MoveForwardButton::BoatButtonDown() {
  if (!fan_routine_.running()) fan_routine_ = StartRoutine(SpinFan());
  if (BoatController* boat = ridden_boat()) boat->StartDriving();
}

void MoveForwardButton::BoatButtonUp() {
  fan_routine_.Stop();
  if (BoatController* boat = ridden_boat()) boat->StartCoasting();
}

Routine MoveForwardButton::SpinFan() {
  while (true) {
    fan_image->transform().Rotate(kFanStep);
    co_await Seconds(kTickSeconds);
  }
}

void BoatUIManager::TurnOnBoatUI() {
  buttonMove->ActiveButtonMove();
  ShowButtons(true);
}

void BoatUIManager::TurnOffBoatUI() {
  buttonMove->DeactiveButtonMove();
  ShowButtons(false);
}

void BoatUIManager::ShowButtons(bool sailing) {
  // Hidden in both cases, so the end of a ride does not itself offer boarding.
  buttonIn->object().SetActive(false);
  buttonMoveForward->object().SetActive(sailing);
  buttonOut->object().SetActive(sailing);
}

}  // namespace isles
