/*
 * Tracks whether the player is within boarding reach, points the boat buttons at this boat, and
 * lets a tap on the helm mount or unmount.
 */
#include "game/boat/boarding_point.hpp"

#include <utility>

#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_controls.hpp"
#include "game/player/player_character.hpp"

namespace isles {

void BoatPlayerLocationCollider::OnTriggerEnter(Collider& /*other*/) {
  isPlayerEnter_ = true;
  BoatUIManager& controls = *boatController->BoatUI;
  // A player already aboard keeps the buttons' current boat when entering another trigger.
  if (player->mouting_entity == nullptr) {
    controls.buttonIn->current_boat = controls.buttonOut->current_boat = this;
  }
  controls.buttonIn->object().SetActive(true);
}

void BoatPlayerLocationCollider::OnFrame() {
  if (player->IsDeath) Withdraw();
}

void BoatPlayerLocationCollider::Withdraw() {
  // Lets one entry be withdrawn once, so calls on each frame of death, or on disabling with nobody
  // inside, do not touch the buttons.
  if (!std::exchange(isPlayerEnter_, false)) return;
  BoatUIManager& controls = *boatController->BoatUI;
  if (player->mouting_entity != nullptr) {
    controls.buttonIn->current_boat = controls.buttonOut->current_boat = nullptr;
  }
  controls.buttonIn->object().SetActive(false);
}

void BoatHandler::InteractEventCallback() {
  if (!playerLocationCollider->isPlayerEnter()) return;
  PlayerCharacter& player = *playerLocationCollider->player;
  BoatController& boat = *playerLocationCollider->boatController;
  // The same tap toggles: on foot it mounts, otherwise it asks this boat to unmount, which does
  // nothing if it has no rider.
  if (player.mouting_entity == nullptr) {
    boat.MountObject(player);
  } else {
    boat.UnmountObject(player);
  }
}

}  // namespace isles
