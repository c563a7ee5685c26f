/*
 * Switches one screen between its inventory and wardrobe layouts, and runs the preview figure that
 * both share. For the figure, pointer events only record positions; the turning itself happens
 * once a frame in OnFrame.
 */
#include "game/inventory/wardrobe.hpp"

#include "engine/animation/animator.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/inventory/player_inventory_screen.hpp"

namespace isles {

void CosmeticButton::ButtonPress() {
  ShowCosmesticScreen();
  inventoryOpenButton->IsInventoryScreenOpen = true;
}

void CosmeticButton::ShowCosmesticScreen() {
  playerInventoryScreen->object().SetActive(true);
  blackImage->TurnOnBlackImage(/*isOnGoldPopup=*/true);
  ShowLayout(true);
  // Comes after the screen and the wardrobe layout are active, so the tab is pressed on a bar that
  // is already showing.
  sortTabCosmetic_btn->PressFirstTab();
}

void CosmeticButton::ShowLayout(bool wardrobe) {
  inventory_layout->SetActive(!wardrobe);
  wardrobe_layout->SetActive(wardrobe);
  t_pos_doll->transform().SetLocalPosition(wardrobe ? newLocalPos : oldLocalPos);
  t_pos_doll->transform().SetLocalScale(wardrobe ? newScale : oldScale);
}

void BasePlayerTPose::SetDefaultController() const {
  selfAnimator->SetController(*idle_controller);
}

BasePlayerTPose& PaperDoll::UpdateDoll() const {
  constexpr Vec3 kPosition{0.0F, 0.0F, -60.0F};
  constexpr float kUnitsPerMetre = 1500.0F;
  // Each call makes a further figure and leaves player_model alone, so dragging goes on turning
  // the old one.
  BasePlayerTPose& copy = world().Instantiate(model_template, *self_doll);
  copy.object().SetLayerWithChildren(self_doll->layer());
  copy.SetDefaultController();
  copy.transform().SetLocal(kPosition, FromYaw(180.0F), Vec3(kUnitsPerMetre));
  return copy;
}

void PaperDoll::OnCreate() {
  origin_position_ = player_model->transform().local_position();
  origin_rotation_ = player_model->transform().local_rotation();
}

void PaperDoll::OnEnable() {
  // Relies on OnCreate having stored the placement; before that, the figure would go to the zero
  // position.
  player_model->transform().SetLocalPosition(origin_position_);
  player_model->transform().SetLocalRotation(origin_rotation_);
}

void PaperDoll::OnPointerDown(const ui::PointerEvent& event) {
  is_rotating_ = true;
  // Both start at the same x, so the first frame sees no movement and the figure does not jump.
  touch_x_ = last_x_ = event.position.x;
}

void PaperDoll::OnFrame() {
  if (!is_rotating_) return;
  // Only the sign of the movement since the last frame counts. Going from x 100 to 130 or to 101
  // gives 1 alike, and at 0.02 seconds a frame the turn is 300 * 0.02 = 6 degrees. A finger at
  // rest gives 0.
  const float direction = glm::sign(touch_x_ - std::exchange(last_x_, touch_x_));
  player_model->transform().Rotate(kUp * (-direction * rotationSpeed * GlobalVariables::deltaTime));
}

}  // namespace isles
