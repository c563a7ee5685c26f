/*
 * Links rider and mount from both sides, and after a dismount refuses riders until a timer run by
 * the hub has ended.
 */
#include "game/boat/mountable_entity.hpp"

#include "game/hub/game_manager.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kRemountSeconds = 3.0F;

}  // namespace

void MountableEntity::MountObject(PlayerCharacter& rider) {
  // A refusal is silent and leaves both sides of the link as they were.
  if (!IsCanMountAgain_) return;
  rider.mouting_entity = this;
  player_ = &rider;
}

void MountableEntity::UnmountObject(PlayerCharacter& rider) {
  rider.mouting_entity = nullptr;
  player_ = nullptr;
  IsCanMountAgain_ = false;
  // A hidden boat runs no routines, so the hub counts for it.
  DontDestroyGameManager::instance->StartRoutine(AllowMountingAgain());
}

// Needs a rider: `player_` is null before mounting and after leaving.
void MountableEntity::MountLateUpdate() {
  player_->transform().SetPosition(playerLocation->transform().position());
}

Routine MountableEntity::AllowMountingAgain() {
  co_await Seconds(kRemountSeconds);
  IsCanMountAgain_ = true;
}

}  // namespace isles
