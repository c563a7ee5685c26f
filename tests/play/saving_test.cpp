/*
 * Plays short games, ends or pauses them, and checks what reached save.db against the running
 * game. Records travel two ways: OnDisk parses one back out of the "prefs" table, and Put writes
 * them there before a game starts, as if an earlier one had left them. The damaged cases first
 * play a sound game to get a save and its backup, then spoil the save and start again. What a test
 * needs from the running game has to be read before QuitGame.
 */
#include <filesystem>
#include <string>

#include "content/inventory/inventory.hpp"
#include "content/items/item_catalogue.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/storage/database.hpp"
#include "game/hub/game_manager.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/save/record_json.hpp"
#include "game/save/record_rules.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

class SavingTest : public PlayTest {
 protected:
  SavingTest() { skip_tutorials = false; }

  std::filesystem::path save() const { return options.data_dir / "save.db"; }

  // Opens the database afresh at each call, so it sees what has been written rather than what the
  // game holds in memory. A record that does not parse makes value() throw, which fails the test.
  template <typename Record>
  Record OnDisk() const {
    return ParseRecord<Record>(Database(save()).Read("prefs")[Record::kKey]).value();
  }

  // Makes the directory first, since a test may call this before any game has run. Records not
  // passed in stay as they were: damage to InventoryData below still leaves the 70 gold of
  // PlayerData.
  void Put(const Entries& records) const {
    std::filesystem::create_directories(options.data_dir);
    Database(save()).Update("prefs", records);
  }

  void EarnGold(int gold) {
    The<PlayerGoldManager>().AddPlayerGold(gold, GoldChangeReason::kill_enemy);
  }
};

TEST_F(SavingTest, ProgressIsSavedAtPauseAndQuitAndAtNoOtherTime) {
  StartGame();
  EarnGold(70);
  Press("setting");
  Press("setting_music_select");
  // Neither the gold earned nor the switched music may have reached the disk yet, so the record is
  // still that of a first run.
  EXPECT_EQ(OnDisk<PlayerData>(), FirstRunRecord<PlayerData>());

  world().Pause(PauseReason::kBackground);
  EXPECT_EQ(OnDisk<PlayerData>().gold, 70);
  EXPECT_EQ(OnDisk<PlayerData>().last_island_spawn, State().player.position);
  EXPECT_EQ(OnDisk<SettingData>(), (SettingData{.isSound = true, .isMusic = false}));

  // Earned after the save at the pause, so these 5 and the bandanna can survive only through the
  // save at quitting: 70 + 5 = 75.
  EarnGold(5);
  world().Get<Inventory>().bag->AddItem(world().Get<ItemCatalogue>().Get<ItemAccessory>("bandanna"),
                                        ItemType::Accesory);
  Restart();
  EXPECT_THAT(OnDisk<InventoryData>().IShopItem_unique_id, testing::Contains("bandanna"));
  EXPECT_EQ(State().player.gold, 75);
  EXPECT_FALSE(The<MusicToggle>().toggle->is_on());
}

TEST_F(SavingTest, WhatWasLoadedIsSavedUnchanged) {
  // The numbers differ from one another, so that two members swapped in saving or loading would
  // show.
  PlayerData player{12, 34, 5600, 7, 2, 3, 4, 5, 6, {true, false, true}};
  player.weaponsMastery_unique_id = FirstRunRecord<PlayerData>().weaponsMastery_unique_id;
  player.weaponsMastery_level = {2, 3, 4, 5, 6};
  player.weaponsMastery_exp = {7, 8, 9, 10, 11};
  player.combat_id = 89;
  player.is_rated = true;
  const InventoryData inventory{false,         "fruit_0002",    {"sword_0001", "fighting_0001"},
                                {true, false}, {"hat_brimlow"}, {true}};
  const TutorialData tutorial{.isFirstLevelUp = true};
  Put({{PlayerData::kKey, SerializeRecord(player)},
       {InventoryData::kKey, SerializeRecord(inventory)},
       {TutorialData::kKey, SerializeRecord(tutorial)}});

  StartGame();
  // The save records where the player stands at quitting, so this one member is taken from the
  // game instead of from what was put on disk. It has to be read while the game still runs.
  player.last_island_spawn = State().player.position;
  QuitGame();
  EXPECT_EQ(SerializeRecord(OnDisk<PlayerData>()), SerializeRecord(player));
  EXPECT_EQ(SerializeRecord(OnDisk<InventoryData>()), SerializeRecord(inventory));
  EXPECT_EQ(OnDisk<TutorialData>(), tutorial);
}

TEST_F(SavingTest, QuittingBeforeTheSaveHasBeenAppliedLeavesItAlone) {
  PlayerData player = FirstRunRecord<PlayerData>();
  // Unlike the gold of a first run, so a save made too early would show by overwriting it.
  player.gold = 900;
  Put({{PlayerData::kKey, SerializeRecord(player)}});
  Launch();
  game().Step();
  // Built and created, but nothing has started yet.
  world().Get<SceneLoader>().Open(kGameScene);
  QuitGame();
  EXPECT_EQ(OnDisk<PlayerData>(), player);
}

struct Damage {
  const char* name;
  // The record to overwrite; without one, the whole file.
  const char* key;
  const char* text;
  bool with_backup;
  // The gold and level expected once the damaged save has been loaded, after a first game that
  // earned 70.
  int gold_after;
  int level_after = 1;
};

class DamagedSaveTest : public SavingTest, public testing::WithParamInterface<Damage> {};

// Text that cannot be read as its record falls back to the backup with its 70 gold, or to a first
// run with 0 where the backup is gone. Text that can be read is kept and mended, backup or not:
// level 9999 becomes 2550, 2000000000 gold becomes 999999999, and "{}" gives 0 gold. In "Nowhere",
// 1e39 is beyond the range of a float, while -3e38 fits in one but is no place to stand.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSaveTest,
    testing::Values(
        Damage{"NoDatabase", nullptr, "these are not the pages of a database", true, 70},
        Damage{"NoDatabaseNorBackup", nullptr, "these are not the pages of a database", false, 0},
        Damage{"CutShort", "PlayerData", R"({"level":3,"go)", true, 70},
        Damage{"CutShortNoBackup", "PlayerData", R"({"level":3,"go)", false, 0},
        Damage{"WrongType", "InventoryData", R"({"IShopItem_unique_id":7})", false, 70},
        Damage{"NoMembers", "PlayerData", "{}", true, 0},
        Damage{"OutOfRange", "PlayerData",
               R"({"level":9999,"gold":12,"exp":2147483647,"stat_point_available":-4})", true, 12,
               2550},
        Damage{"TooRich", "PlayerData", R"({"level":1,"gold":2000000000})", true, 999'999'999},
        Damage{"Nowhere", "PlayerData",
               R"({"level":-3,"gold":12,"last_island_spawn":{"x":null,"y":1e39,"z":-3e38}})", true,
               12},
        Damage{"UnequalMastery", "PlayerData",
               R"({"gold":12,"weaponsMastery_unique_id":["gone","fighting_0001"],
                   "weaponsMastery_level":[1,2147483647,3],"island_unlock_order":[false]})",
               true, 12},
        Damage{"UnknownItems", "InventoryData",
               R"({"Fruit_slot_unique_id":"gone","IShopItem_unique_id":["gone","fighting_0001"],
                   "IShopItem_is_equipped":[true],"IGemShopItem_unique_id":["gone"]})",
               true, 70},
        Damage{"BadSettings", "SettingData", "null", false, 70}),
    [](const auto& row) { return row.param.name; });

TEST_P(DamagedSaveTest, StillStartsAPlayableGame) {
  const Damage& damage = GetParam();
  // A complete first game, so that both the save and its backup exist with 70 gold before either
  // is touched.
  StartGame();
  EarnGold(70);
  QuitGame();
  if (!damage.with_backup) std::filesystem::remove(options.data_dir / "save.backup.db");
  if (damage.key != nullptr) {
    Put({{damage.key, damage.text}});
  } else {
    // Replaces the database by plain text. The path is relative to the test's folder and has to
    // name the same file as save().
    folder.Write("data/save.db", damage.text);
  }

  StartGame();
  EXPECT_GT(log.errors.size() + log.warnings.size(), 0U);
  log.errors.clear();
  // A copy, because the position is compared with a later one after the player has moved.
  const app::GameState::Player before = State().player;
  EXPECT_EQ(before.gold, damage.gold_after);
  EXPECT_EQ(before.level, damage.level_after);
  EXPECT_GT(before.hp, 0);
  // Walking more than a metre forward in a second shows that the player was put on usable ground
  // with working controls, not merely that loading finished.
  ASSERT_TRUE(fingers().PushStick({0.0F, 0.8F}));
  game().StepSeconds(1.0F);
  EXPECT_GT(State().player.position.z, before.position.z + 1.0F);

  // The save that follows is sound.
  log.warnings.clear();
  // The first load has mended the values and this quit saves them, so the second load must find
  // nothing left to warn about.
  Restart();
  EXPECT_EQ(State().player.gold, damage.gold_after);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace isles
