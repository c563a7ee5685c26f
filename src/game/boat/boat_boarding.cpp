/*
 * Carries out the change between walking and sailing. Mounting hands the rider to the base class,
 * then swaps the interface, animation and collision; unmounting stops the boat first and then
 * restores them.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_controls.hpp"
#include "game/entity/character_controller_script.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kLeavingLift = 2.0F;

}  // namespace

void BoatController::MountObject(PlayerCharacter& rider) {
  MountableEntity::MountObject(rider);
  // The base class may leave the boat without a rider; the walking controls must then stay as they
  // are.
  if (player() == nullptr) return;
  rider.ShowHideSkillUI(false);
  rider.ShowHideWeaponUI(false);
  BoatUI->TurnOnBoatUI();

  MountLateUpdate();
  FaceRiderToBow();
  rider.animator->SetFloat(GlobalAnimIDs::GetParamIDSpeed, 0.0F);
  rider.animator->SetBool(GlobalAnimIDs::GetParamIDJump, false);
  rider.animator->SetController(*rider.idle_controller);
  rider.characterController->SetEnabled(false);
  rider.PlayerStopWater();
  // The step that would put it away does not run aboard.
  rider.moveBehaviour->water_idle->SetActive(false);
}

void BoatController::UnmountObject(PlayerCharacter& rider) {
  if (player() == nullptr) return;
  // EndDrive and FreeCamera come before the base class call because FreeCamera reaches the camera
  // through player(), which is known to be set here.
  EndDrive();
  FreeCamera();
  rider.characterController->SetEnabled(true);
  // Its present one, for the weapon may have been changed on the way.
  rider.animator->SetController(rider.animatorController->GetAnimatorController());
  MountableEntity::UnmountObject(rider);

  rider.ShowHideSkillUI(true);
  rider.ShowHideWeaponUI(true);
  BoatUI->TurnOffBoatUI();
  // Keeps only the yaw, dropping the roll that the rocking boat wrote into the rider's rotation.
  rider.transform().SetLocalRotation(FromYaw(rider.transform().local_euler().y));
  rider.transform().Translate(kUp * kLeavingLift);
}

}  // namespace isles
