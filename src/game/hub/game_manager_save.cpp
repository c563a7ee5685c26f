/*
 * Gathers the live state into four records and stores them in one call. SaveAllData reads each
 * stored record, lays the present values over it and leaves the player's part to RecordPlayer,
 * which passes the weapons on to RecordMastery. The hub's pause and quit handlers both come here,
 * so it must cope with being called before loading is done.
 */
#include <cstddef>

#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/hub/game_manager.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "game/world/all_locations.hpp"
#include "game/world/island_detector.hpp"

namespace isles {
namespace {

// The record's mastery lists run in parallel: the id at place i owns the level and the experience
// at place i. The ids decide what is written, so a weapon in the bag without an id in the record
// is not saved here.
void RecordMastery(const DontDestroyPlayerWeaponBag& bag, PlayerData& record) {
  for (std::size_t i = 0; i < record.weaponsMastery_unique_id.size(); ++i) {
    const auto found = bag.PlayerWeaponDict.find(record.weaponsMastery_unique_id[i]);
    // An id that the bag does not hold keeps its stored level and experience.
    if (found == bag.PlayerWeaponDict.end()) continue;
    const WeaponObjectPart* weapon = found->second;
    record.weaponsMastery_level.at(i) = weapon->WeaponMasteryLevelCurrent();
    record.weaponsMastery_exp.at(i) = weapon->WeaponExpCurrent();
  }
}

void RecordPlayer(const PlayerCharacter& player, PlayerData& record) {
  record.level = player.LevelCurrent();
  record.exp = player.ExpCurrent();
  record.gold = player.playerGoldManager->PlayerCurrentGold();
  record.stat_point_available = player.StatPointAvailable();
  record.base_sp_melee = player._sp_Melee;
  record.base_sp_defense = player._sp_Defense;
  record.base_sp_sword = player._sp_Sword;
  record.base_sp_gun = player._sp_Gun;
  record.base_sp_fruit = player._sp_Fruit;
  // The record comes with the stored flags in it, so without the clear each save would append
  // another set. The flags carry no island id; their order is that of island_collider_detectors,
  // and reordering the detectors changes which island a stored flag belongs to.
  record.island_unlock_order.clear();
  for (const IslandDetector* island : player.spawn_locats->island_collider_detectors) {
    record.island_unlock_order.push_back(island->isUnlocked);
  }
  record.last_island_spawn = player.transform().position();
  RecordMastery(*player.playerWeaponBag, record);
}

}  // namespace

// Each record is read back first, so that a field that is not set here keeps its stored value.
void DontDestroyGameManager::SaveAllData() {
  // Before the stored record is applied, the player does not yet hold the saved progress, and
  // writing now would replace it with starting values.
  if (!player->record_applied()) return;

  auto progress = PlayerDataManager::ReadData<PlayerData>();
  progress.combat_id = player_combat_id;
  RecordPlayer(*player, progress);

  auto inventory = PlayerDataManager::ReadData<InventoryData>();
  // The bag has a test of its own, because the inventory can be restored at another time than the
  // player. Until then the stored items go back unchanged.
  if (playerInventory->restored()) playerInventory->player_bag->WriteTo(inventory);

  auto settings = PlayerDataManager::ReadData<SettingData>();
  settings.isMusic = m_toggle->toggle->is_on();
  settings.isSound = s_toggle->toggle->is_on();

  auto tutorial = PlayerDataManager::ReadData<TutorialData>();
  tutorial.isFirstLevelUp = tutorialManager->isFirstLevelUp;
  tutorial.isFirstBuyWeapon = tutorialManager->isFirstBuyWeapon;

  PlayerDataManager::SaveData(progress, inventory, settings, tutorial);
}

}  // namespace isles
