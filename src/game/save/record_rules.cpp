/*
 * Decides what a valid record looks like, both for a new player and for one that was loaded.
 * Repaired() brings numbers into range and makes parallel lists agree in length, and
 * FirstRunRecord() builds the player and inventory defaults by repairing an empty record. A rule
 * added to the repair of those two therefore changes what new players start with as well.
 * Repairing a record that is already sound leaves it as it was.
 */
#include "game/save/record_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/entity/entity_base.hpp"
#include "game/player/player_gold_manager.hpp"

namespace isles {
namespace {

// A point may still be spent on a stat that stands at the top level.
constexpr int kMaxStat = EntityBase::MaxLevel + 1;
// Changing this cuts or extends the unlock list of stored records at their next repair.
constexpr std::size_t kIslands = 3;
constexpr const char* kHandCombat = "fighting_0001";
// Each of these is sure to have a mastery entry after a repair. Ids outside this list are kept if
// a record holds them.
constexpr const char* kWeapons[] = {kHandCombat, "sword_0001", "sword_0002", "fruit_0001",
                                    "fruit_0002"};

// Stands in for an entry that a shorter parallel list lacks: with values {5} and a least of 1,
// index 0 gives 5 and index 1 gives 1.
int ValueAtLeast(const std::vector<int>& values, std::size_t index, int least) {
  return index < values.size() ? std::max(values[index], least) : least;
}

// Leaves every weapon listed exactly once, each with a level and an exp.
void RepairMastery(PlayerData& record) {
  // The three lists are moved out and rebuilt together, so that they end with equal lengths and
  // matching positions.
  const std::vector<std::string> ids = std::exchange(record.weaponsMastery_unique_id, {});
  const std::vector<int> levels = std::exchange(record.weaponsMastery_level, {});
  const std::vector<int> exps = std::exchange(record.weaponsMastery_exp, {});
  const auto list = [&](const std::string& id, int level, int exp) {
    // The first entry of a duplicated id wins. From ids {sword_0001, sword_0001} and levels {4,
    // 9}, one entry at level 4 remains.
    if (std::ranges::count(record.weaponsMastery_unique_id, id) > 0) return;
    record.weaponsMastery_unique_id.push_back(id);
    record.weaponsMastery_level.push_back(std::min(level, WeaponObjectPart::WeaponMasteryLevelMax));
    record.weaponsMastery_exp.push_back(exp);
  };
  for (std::size_t i = 0; i < ids.size(); ++i) {
    list(ids[i], ValueAtLeast(levels, i, 1), ValueAtLeast(exps, i, 0));
  }
  // Runs after the stored entries, so that a weapon already listed keeps its progress and only the
  // absent ones are added, at level 1 with no exp.
  for (const char* weapon : kWeapons) list(weapon, 1, 0);
}

}  // namespace

// A new player holds the least of everything, which is what the repair makes of nothing.
template <>
PlayerData FirstRunRecord() {
  return Repaired(PlayerData{});
}

template <>
InventoryData FirstRunRecord() {
  InventoryData record = Repaired(InventoryData{});
  // Set after the repair, which leaves this flag alone so that a returning player's value
  // survives.
  record.is_first_join = true;
  return record;
}

template <>
SettingData FirstRunRecord() {
  return {.isSound = true, .isMusic = true};
}

template <>
TutorialData FirstRunRecord() {
  return {};
}

PlayerData Repaired(PlayerData record) {
  record.level = std::clamp(record.level, 1, EntityBase::MaxLevel);
  record.gold = std::clamp(record.gold, 0, PlayerGoldManager::max_gold);
  for (int* count : {&record.exp, &record.stat_point_available, &record.combat_id}) {
    *count = std::max(*count, 0);
  }
  for (int* stat : {&record.base_sp_melee, &record.base_sp_defense, &record.base_sp_sword,
                    &record.base_sp_gun, &record.base_sp_fruit}) {
    *stat = std::clamp(*stat, 1, kMaxStat);
  }
  // Only an empty list is given the first island. The resize then makes {true} into {true, false,
  // false} and cuts off whatever lies beyond the third entry.
  if (record.island_unlock_order.empty()) record.island_unlock_order = {true};
  record.island_unlock_order.resize(kIslands, false);
  for (int axis = 0; axis < glm::vec3::length(); ++axis) {
    // Each axis is judged by itself, so one infinite coordinate, as the JSON reader gives for
    // null, becomes 0 while the other two are kept.
    if (!std::isfinite(record.last_island_spawn[axis])) record.last_island_spawn[axis] = 0.0F;
  }
  RepairMastery(record);
  return record;
}

InventoryData Repaired(InventoryData record) {
  if (record.IShopItem_unique_id.empty()) {
    record.IShopItem_unique_id = {kHandCombat};
    record.IShopItem_is_equipped = {true};
  }
  // Ids decide the length: three ids with the flags {true} give {true, false, false}, and surplus
  // flags are dropped.
  record.IShopItem_is_equipped.resize(record.IShopItem_unique_id.size(), false);
  record.IGemShopItem_is_equipped.resize(record.IGemShopItem_unique_id.size(), false);
  return record;
}

}  // namespace isles
