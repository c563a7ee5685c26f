/*
 * Shows the details of a selected island and carries out the voyage to it. Opening the chart finds
 * the island where the player is; selecting one fills in the texts and the picture and decides
 * whether the travel button shows; travelling pays, moves the player and closes the chart.
 * `current_IslandButton` must be set before `TravelToIsland`, which takes its destination from
 * there.
 */
#include "game/map/island_button_manager.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/boat/mountable_entity.hpp"
#include "game/map/map_controls.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/shops/shop_parts.hpp"
#include "game/world/dont_destroy_load_manager.hpp"
#include "game/world/island_detector.hpp"

namespace isles {
namespace {
constexpr bool IsFree(int order) { return order == 0; }
}  // namespace

void IslandButtonManager::OnStart() {
  // The saved spawn point stands in for the player's position, which may not be applied yet.
  const PlayerData record = PlayerDataManager::ReadData<PlayerData>();
  current_player_location_order_ = player->GetSpawnPointOrder(record.last_island_spawn);
  first_island->SelectIsland();
  object().SetActive(false);
}

void IslandButtonManager::OnEnable() {
  // Asking starts that island's music, which would be the wrong one before the player is placed.
  if (!player->record_applied()) return;
  current_player_location_order_ = player->GetSpawnPointOrder(player->transform().local_position());
  playerLocation->SetPlayerLocation(current_player_location_order_);
}

void IslandButtonManager::SelectIslandButton(int order) const {
  name_text->SetText(island_name_list.at(order));
  island_image->sprite = island_image_list.at(order);
  detail_text->SetText(island_detail_list.at(order));
  if (IsFree(order)) {
    travel_button->FreeTravel();
  } else {
    travel_button->CostTravel();
  }
  // The player's own island keeps its button even while it is locked; another has to be unlocked.
  travel_button->object().SetActive(
      order == current_player_location_order_ ||
      player->spawn_locats->island_collider_detectors.at(order)->isUnlocked);
}

void IslandButtonManager::TravelToIsland() const {
  const int order = current_IslandButton->order;
  if (player->isInCombat) return;
  PlayerGoldManager& wallet = *player->playerGoldManager;
  // Payment comes after the combat check, so a voyage refused there costs nothing. Order 0 skips
  // `TryPay` altogether.
  if (!IsFree(order) && !TryPay(wallet, kFare, GoldChangeReason::travel)) return;

  if (player->mouting_entity != nullptr) player->mouting_entity->UnmountObject(*player);
  player->PlayerStopWater();
  player->SetPlayerLocationToIsland(order);
  mapButton->CloseMap();
  // Not `order`: a voyage to an island that is still locked ends on the first one.
  DontDestroyLoadManager::instance->ShowIslandPlayerInside(
      player->GetSpawnPointOrder(player->transform().position()));
}

}  // namespace isles
