/*
 * Checks how saved player records are created, loaded, repaired and recovered from a backup. The
 * tests write records through PlayerDataManager or straight into the database, call Join to start
 * anew, and then read what the load left. Join also returns the announced levels, which tell a new
 * player from a returning one. The log shows whether damage or a repair was noticed.
 */
#include <string>
#include <vector>

#include "engine/storage/storage.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/save/record_rules.hpp"
#include "support/services_test.hpp"
#include "tavrin/events/game_event_listener.hpp"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds a sample of progress in two members that SaveProgress fills and saves, so a test can
// compare what was loaded with what was saved.
class SaveRecordsTest : public ServicesTest {
 protected:
  PreferenceStore& prefs() { return world().Get<Storage>().prefs(); }

  // Starts anew and returns the levels that were announced.
  std::vector<int> Join() {
    Restart();
    std::vector<int> levels;
    world().Build([&] {
      auto& channel = world().Get<AnalyticsChannels>().level_up;
      Object& object = world().AddRoot("records");
      // Added before the manager, since the level is announced while this build runs and a later
      // listener could miss it.
      tavrin::Listen(object, channel).Add([&](const EventDataLevelUp& event) {
        levels.push_back(event.level);
      });
      object.Add<PlayerDataManager>().level_up_event = &channel;
    });
    return levels;
  }

  // Behind the store's back, so that the backup does not follow.
  void Spoil(const std::string& key, const std::string& text) {
    Database(folder.path() / "save.db").Update("prefs", {{key, text}});
  }

  void SaveProgress() {
    player_.gold = 250;
    // 0.1 has no exact binary form, so digits lost in the saved text would show when the position
    // is compared.
    player_.last_island_spawn = {0.1F, -2.0F, 3e7F};
    inventory_.IGemShopItem_unique_id = {"hat"};
    inventory_.IGemShopItem_is_equipped = {true};
    PlayerDataManager::SaveData(player_, inventory_, {.isSound = true}, {.isFirstLevelUp = true});
  }

  PlayerData player_ = FirstRunRecord<PlayerData>();
  InventoryData inventory_ = FirstRunRecord<InventoryData>();
};

TEST_F(SaveRecordsTest, ANewPlayerGetsTheFourRecordsAndAnnouncesLevelOneOnce) {
  EXPECT_THAT(Join(), ElementsAre(1));
  const Entries expected{
      {"PlayerData",
       R"({"level":1,"exp":0,"gold":0,"stat_point_available":0,"base_sp_melee":1,)"
       R"("base_sp_defense":1,"base_sp_sword":1,"base_sp_gun":1,"base_sp_fruit":1,)"
       R"("island_unlock_order":[true,false,false],"last_island_spawn":{"x":0.0,"y":0.0,"z":0.0},)"
       R"("weaponsMastery_unique_id":["fighting_0001","sword_0001","sword_0002","fruit_0001",)"
       R"("fruit_0002"],"weaponsMastery_level":[1,1,1,1,1],"weaponsMastery_exp":[0,0,0,0,0],)"
       R"("combat_id":0,"is_rated":false})"},
      {"InventoryData",
       R"({"is_first_join":true,"Fruit_slot_unique_id":"","IShopItem_unique_id":["fighting_0001"],)"
       R"("IShopItem_is_equipped":[true],"IGemShopItem_unique_id":[],"IGemShopItem_is_equipped":[]})"},
      {"SettingData", R"({"isSound":true,"isMusic":true})"},
      {"TutorialData", R"({"isFirstLevelUp":false,"isFirstBuyWeapon":false})"}};
  EXPECT_EQ(Database(folder.path() / "save.db").Read("prefs"), expected);
  EXPECT_THAT(Join(), IsEmpty());
}

TEST_F(SaveRecordsTest, OnlyAMissingRecordIsWrittenAgain) {
  SaveProgress();
  Spoil("InventoryData", "");
  EXPECT_THAT(Join(), IsEmpty());
  EXPECT_EQ(PlayerDataManager::ReadData<PlayerData>(), player_);
  EXPECT_EQ(PlayerDataManager::ReadData<InventoryData>(), FirstRunRecord<InventoryData>());
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(SaveRecordsTest, AnUnreadableRecordIsKeptAsideAndAllComeFromTheBackup) {
  SaveProgress();
  // Cut-off text, a wrong top level, bytes that are not UTF-8, wrong types inside fields, and
  // nesting so deep that a parser recursing per bracket could run out of stack.
  const std::string unreadable[] = {
      R"({"level":3,"gol)",
      "[1]",
      "\xff\xfe",
      R"({"gold":"rich"})",
      R"({"level":1.5})",
      R"({"island_unlock_order":[1]})",
      R"({"last_island_spawn":[0,0,0]})",
      std::string(99'999, '['),
  };
  std::size_t count = 0;
  for (const std::string& text : unreadable) {
    SCOPED_TRACE(++count);
    Spoil("PlayerData", text);
    // Readable, but different from the backup. It must be replaced as well, so that both records
    // come from the same save.
    Spoil("InventoryData", R"({"IShopItem_unique_id":["bought_later"]})");
    EXPECT_THAT(Join(), IsEmpty());
    EXPECT_EQ(PlayerDataManager::ReadData<PlayerData>(), player_);
    EXPECT_EQ(PlayerDataManager::ReadData<InventoryData>(), inventory_);
    EXPECT_TRUE(prefs().GetString(fmt::format("PlayerData.damaged-{}", count)) == text);
    // The log is kept across restarts, so the count grows by one per round, as does the number in
    // the key of the copy set aside.
    EXPECT_EQ(log.errors.size(), count);
  }
}

TEST_F(SaveRecordsTest, WithoutASoundBackupOnlyTheUnreadableRecordStartsAnew) {
  SaveProgress();
  // Written through the store, so the backup takes over the damage too and cannot help.
  prefs().SetString("InventoryData", "{");
  Join();
  EXPECT_EQ(PlayerDataManager::ReadData<PlayerData>(), player_);
  EXPECT_EQ(PlayerDataManager::ReadData<InventoryData>(), FirstRunRecord<InventoryData>());
}

TEST_F(SaveRecordsTest, AnImpossibleRecordKeepsAllThatIsSound) {
  Spoil("PlayerData", R"({"level":99999999999,"exp":40,"gold":-5,"stat_point_available":-1,
      "base_sp_melee":7,"base_sp_sword":-2,"base_sp_gun":9999,"island_unlock_order":[true,true],
      "last_island_spawn":{"x":1e999,"y":2,"z":1e39},"combat_id":12,"is_rated":true,
      "weaponsMastery_unique_id":["sword_0001","fighting_0001","sword_0001","sword_0002"],
      "weaponsMastery_level":[9,0,2,601],"weaponsMastery_exp":[30,4,5,6]})");
  Spoil("InventoryData", R"({"IShopItem_unique_id":["fighting_0001","sword_0001"],
      "IShopItem_is_equipped":[true],"IGemShopItem_is_equipped":[true]})");
  EXPECT_THAT(Join(), IsEmpty());

  // The level is cut to 2550, a stat of -2 raised to 1 and one of 9999 cut to 2551; absent base
  // stats become 1. 1e999 and 1e39 are too large for a float and become 0. The second sword_0001
  // goes together with its level 2 and exp 5, so sword_0002 keeps its own 601, cut to 600, and 6.
  // The two absent fruits are added at level 1.
  const PlayerData repaired{
      2550,
      40,
      0,
      0,
      7,
      1,
      1,
      2551,
      1,
      {true, true, false},
      {0.0F, 2.0F, 0.0F},
      {"sword_0001", "fighting_0001", "sword_0002", "fruit_0001", "fruit_0002"},
      {9, 1, 600, 1, 1},
      {30, 4, 6, 0, 0},
      12,
      true};
  EXPECT_EQ(PlayerDataManager::ReadData<PlayerData>(), repaired);
  // The second item had no flag and gets false, while the flag with no cosmetic beside it is
  // dropped.
  EXPECT_EQ(PlayerDataManager::ReadData<InventoryData>(),
            (InventoryData{false, "", {"fighting_0001", "sword_0001"}, {true, false}, {}, {}}));
  EXPECT_EQ(log.warnings.size(), 2U);
}

}  // namespace
}  // namespace isles
