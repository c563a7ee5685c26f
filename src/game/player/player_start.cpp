// How the player comes into the world: its saved record and its place.

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/particles/particle_system.hpp"
#include "game/audio/music.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/controls/joystick.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/ui_stat_screen.hpp"
#include "game/items/item_accessory_value_affect.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/shops/gem_shop.hpp"
#include "game/world/all_locations.hpp"
#include "game/world/island_detector.hpp"

namespace isles {
namespace {

// The index is the island's order. `SpawnIfUnlocked` uses the same index for the detectors and
// `GetSpawnPointOrder` for the music, so the three must stay in one order.
std::array<Vec3, 3> SpawnPoints(const AllLocations& locations) {
  return {locations.spawn_island_1->position(), locations.spawn_island_2->position(),
          locations.spawn_island_3->position()};
}

std::map<std::string, DataWeaponMastery> ConvertWeaponMasteryDictionary(const PlayerData& record) {
  std::map<std::string, DataWeaponMastery> masteries;
  for (std::size_t i = 0; i < record.weaponsMastery_unique_id.size(); ++i) {
    // The three lists run in parallel, so `at` throws if the levels or the experience are shorter
    // than the ids. For a repeated id the last entry wins.
    masteries[record.weaponsMastery_unique_id[i]] = {record.weaponsMastery_level.at(i),
                                                     record.weaponsMastery_exp.at(i)};
  }
  return masteries;
}

}  // namespace

void PlayerCharacter::EntityStart() {
  DynamicSkill& button = *dash_dynamic_skill;
  button.ChangeSkill(*dash_skill,
                     dash_skill->InitSkillObject(*this, dash_joystick, button.skill_cd_uiText,
                                                 button.cooldownCover, nullptr));
  // Applies the record, which also places the player, through `ApplyIslands`.
  LoadPlayerData();
}

void PlayerCharacter::EntityStartDone() {
  // The level and the experience bar are drawn from the values that `LoadPlayerData` sets, so this
  // has to come after `EntityStart`.
  playerExpManager->InitStart();
  accessory_inventory->ApplyAtStart();
  ui_statScreen->RedrawAllStat();
}

void PlayerCharacter::LoadPlayerData() {
  const PlayerData record = PlayerDataManager::ReadData<PlayerData>();
  DontDestroyGameManager::instance->player_combat_id = record.combat_id;
  DontDestroyGameManager::instance->isRated = record.is_rated;
  _expCurrent = record.exp;
  _levelCurrent = record.level;
  // Rewritten instead of added, so that the saved gold is not reported to analytics as a gain at
  // each start.
  playerGoldManager->RewriteCurrentGold(record.gold);
  _statPointAvailable = record.stat_point_available;
  _sp_Melee = record.base_sp_melee;
  _sp_Defense = record.base_sp_defense;
  _sp_Sword = record.base_sp_sword;
  _sp_Gun = record.base_sp_gun;
  _sp_Fruit = record.base_sp_fruit;
  ApplyIslands(record);
  ApplyWeaponMastery(record);
  gemShopManager->UpdateAllBuyButton();
  // Raised last, when all the fields above are in place. Code that saved earlier would write the
  // starting values over the record.
  record_applied_ = true;
}

void PlayerCharacter::ApplyIslands(const PlayerData& record) {
  const auto& detectors = spawn_locats->island_collider_detectors;
  for (std::size_t i = 0; i < detectors.size(); ++i) {
    // The record needs an entry for each detector, or `at` throws.
    detectors[i]->isUnlocked = record.island_unlock_order.at(i);
    // A detector stays active only while its island is locked; once that is unlocked, there is
    // nothing left for it to find.
    detectors[i]->object().SetActive(!detectors[i]->isUnlocked);
  }
  // Comes after the loop because `SpawnIfUnlocked` reads the flags set there. With the flags still
  // unset, a player saved at the second island could be sent to the first.
  LoadSpawnPoint(record.last_island_spawn);
}

void PlayerCharacter::ApplyWeaponMastery(const PlayerData& record) {
  for (const auto& [id, mastery] : ConvertWeaponMasteryDictionary(record)) {
    // Mastery saved for a weapon that the bag does not find is passed over.
    if (WeaponObjectPart* weapon = playerWeaponBag->GetWeaponObjectPart(id)) {
      weapon->RewriteWeaponMasteryLevelExp(mastery.level, mastery.exp);
    }
  }
}

int PlayerCharacter::GetSpawnPointOrder(const Vec3& player_pos) {
  const auto points = SpawnPoints(*spawn_locats);
  const auto distance = [&](const Vec3& point) { return glm::distance(point, player_pos); };
  // Distances of 120, 40 and 90 give order 1. On a tie the lower order wins, as `min_element`
  // keeps the first of equals.
  const auto order =
      static_cast<int>(std::ranges::min_element(points, {}, distance) - points.begin());
  bgm->PlayBGM(order);
  return order;
}

void PlayerCharacter::LoadSpawnPoint(const Vec3& last_pos) {
  SetPlayerLocationToIsland(GetSpawnPointOrder(last_pos));
}

void PlayerCharacter::SetPlayerLocationToIsland(int island_order) {
  // The mover is held before the position changes, so that it does not work against the jump.
  FreezeMoveController();
  spawn_particle->Play();
  const auto points = SpawnPoints(*spawn_locats);
  // An order outside 0 to 2 leaves the player in place, though the hold and the particles have
  // already begun.
  if (island_order < 0 || island_order >= std::ssize(points)) return;
  SpawnIfUnlocked(island_order, points.at(island_order));
}

void PlayerCharacter::SpawnIfUnlocked(int order, const Vec3& pos) {
  const bool unlocked = spawn_locats->island_collider_detectors.at(order)->isUnlocked;
  // A locked island sends the player to the first one's point. For order 0 both choices are the
  // same point, so the first island works whatever its flag says.
  transform().SetPosition(unlocked ? pos : SpawnPoints(*spawn_locats).front());
}

void PlayerCharacter::FreezeMoveController() {
  moveBehaviour->isCanCharacterControllerMove = false;
}

}  // namespace isles
