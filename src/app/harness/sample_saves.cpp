/*
 * Writes ready-made saves by building the game's own records and storing them through its own
 * `Storage`, in the form the game reads. Each sample names only the fields that matter to it and
 * passes the player and inventory records through `Repaired`. Settings are those of a first run.
 */
#include "app/harness/sample_saves.hpp"

#include "engine/storage/storage.hpp"
#include "game/save/record_json.hpp"
#include "game/save/record_rules.hpp"

namespace isles::app {
namespace {

// Stores each record under the key of its own type, all in a single `SetStrings` call. Two records
// of the same type would therefore share a key, so pass one of each.
template <typename... Records>
void Write(const std::filesystem::path& data_dir, const Records&... records) {
  Storage(data_dir).prefs().SetStrings({{Records::kKey, SerializeRecord(records)}...});
}

void WriteMidway(const std::filesystem::path& data_dir) {
  Write(data_dir,
        Repaired(PlayerData{.level = 9,
                            .gold = 3000,
                            .stat_point_available = 4,
                            .base_sp_defense = 11,
                            .base_sp_sword = 11,
                            .island_unlock_order = {true, true}}),
        Repaired(InventoryData{.IShopItem_unique_id = {"fighting_0001", "sword_0001"},
                               .IShopItem_is_equipped = {true, true}}),
        FirstRunRecord<SettingData>(), TutorialData{.isFirstLevelUp = true});
}

// The lists of equipped flags are shorter than the lists of ids, three flags for six items and two
// for three, and go to `Repaired` that way.
void WriteRich(const std::filesystem::path& data_dir) {
  constexpr int kStat = 30;
  PlayerData player = Repaired(PlayerData{.level = 44,
                                          .gold = 1'000'000,
                                          .stat_point_available = 13,
                                          .base_sp_melee = kStat,
                                          .base_sp_defense = kStat,
                                          .base_sp_sword = kStat,
                                          .base_sp_fruit = kStat,
                                          .island_unlock_order = {true, true, true}});
  // `fill` overwrites the entries that are there and adds none, so it works on the list as
  // `Repaired` left it.
  std::ranges::fill(player.weaponsMastery_level, kStat);
  Write(data_dir, player,
        Repaired(
            InventoryData{.Fruit_slot_unique_id = "fruit_0001",
                          .IShopItem_unique_id = {"fighting_0001", "sword_0002", "bandanna",
                                                  "black_cape", "sword_0001", "fruit_0002"},
                          .IShopItem_is_equipped = {true, true, true},
                          .IGemShopItem_unique_id = {"hat_brimlow", "body_torvek", "hair_torvek"},
                          .IGemShopItem_is_equipped = {false, true}}),
        FirstRunRecord<SettingData>(), TutorialData{true, true});
}

}  // namespace

// `kNew` matches neither line, so nothing is written, and a save already in the folder is not
// removed.
void WriteSampleSave(const std::filesystem::path& data_dir, Progress progress) {
  if (progress == Progress::kMidway) WriteMidway(data_dir);
  if (progress == Progress::kRich) WriteRich(data_dir);
}

}  // namespace isles::app
