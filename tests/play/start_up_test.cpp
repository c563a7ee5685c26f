/*
 * Starts the game under different ad settings and launch counts, and checks when play begins, what
 * the analytics file holds and which ads are on show. The gate cases run as a table through one
 * test body, which replays the earlier launches before the one it measures. The start-up tests
 * share a helper that turns logged events into JSON text, so both the values and the order of
 * their parameters are compared.
 */
#include <string>

#include "content/loading/shared_variables.hpp"
#include "game/analytics/event_data.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;

constexpr std::string_view kAds = "{}";
constexpr float kAppOpenWaitSeconds = 5.0F;

// One row of the table: what to launch with, then what must be seen. `launch` is the number of the
// launch under test, so 2 means that one earlier run comes first.
struct GateCase {
  const char* name;
  std::string_view settings;
  int launch;
  bool shows_ad;
  bool waits_for_ad;
  bool has_banner;
};

class GateTest : public PlayTest, public testing::WithParamInterface<GateCase> {};

INSTANTIATE_TEST_SUITE_P(
    AdSettings, GateTest,
    testing::Values(
        GateCase{"Disabled", R"({"build": {"ad_disable": true}})", 2, false, false, false},
        GateCase{"Removed", R"({"ads": {"removed": true}})", 2, false, false, false},
        GateCase{"FirstLaunch", kAds, 1, false, false, true},
        GateCase{"LaterLaunch", kAds, 2, true, false, true},
        GateCase{"LaterLaunchOnAdmob", R"({"ads": {"network": "admob"}})", 2, true, false, true},
        GateCase{"NoFill", R"({"ads": {"fill": false}})", 2, false, true, false},
        GateCase{"NoDisplay", R"({"ads": {"display": false}})", 2, false, false, true}),
    [](const auto& row) { return row.param.name; });

TEST_P(GateTest, LetsTheGameAppearWhenTheAdsAreSettled) {
  const GateCase& row = GetParam();
  // A row with launch 2 goes round once: start, one frame, quit. That is enough for the next
  // launch to count as the second, as the check of `launchCount` at the end confirms.
  for (int launch = 1; launch < row.launch; ++launch) {
    Launch(row.settings);
    game().Step();
    QuitGame();
  }
  Launch(row.settings);
  // An app-open ad pauses the world before play begins, so either state ends the wait.
  ASSERT_TRUE(game().StepUntil([&] { return game().in_game() || world().paused(); }, 10.0F));
  // With no fill the start is held for more than five seconds; in the other rows it goes on
  // sooner.
  EXPECT_EQ(world().clock().time() > kAppOpenWaitSeconds, row.waits_for_ad);
  ASSERT_EQ(State().ad == "app_open", row.shows_ad);
  if (row.shows_ad) {
    // Ten seconds is twice the longest wait, so the game is held back by the open ad and not by
    // the timer.
    game().StepSeconds(2 * kAppOpenWaitSeconds);
    EXPECT_FALSE(game().in_game());
    Press("ad_close");
    ASSERT_TRUE(game().StepUntil([&] { return game().in_game(); }, 3.0F));
    EXPECT_EQ(Events("ad_show").at(0)["position"].As<std::string>(), "game-loading");
  }

  game().StepSeconds(1.0F);
  EXPECT_FALSE(world().paused());
  EXPECT_TRUE(CanPress("setting"));
  EXPECT_EQ(Shows("横幅广告位"), row.has_banner);
  EXPECT_EQ(world().Get<SharedVariables>().launchCount.Value(), row.launch);
}

class StartUpTest : public PlayTest {
 protected:
  std::vector<std::string> Logged(std::string_view name) const {
    std::vector<std::string> lines;
    for (const DataNode& parameters : Events(name)) lines.push_back(parameters.ToJson());
    return lines;
  }
};

// The match is exact, so a second entry after the restart would fail it.
TEST_F(StartUpTest, OnlyANewPlayersFirstLevelIsLogged) {
  StartGame();
  Restart();
  EXPECT_THAT(Logged("level_up"), ElementsAre(R"({"level":1})"));
}

TEST_F(StartUpTest, EveryChannelReachesTheAnalyticsFile) {
  // Without fill the interstitial fails to load, which gives the `ad_load` line expected below.
  StartGame(R"({"ads": {"fill": false}})");
  Press("setting");
  auto& channels = world().Get<AnalyticsChannels>();
  channels.quest_completed.Raise({2, "jungle_1", "why"});
  channels.currency_gain.Raise({0, "gold_coin", "kill_enemy"});
  channels.currency_lose.Raise({500, "gold_coin", "travel"});
  channels.screen_show.Raise({"map", "auto_show"});
  channels.combat_start.Raise({3, 4});
  channels.combat_skill.Raise({3, 4, "me", "it", "punch", -37, 5});
  channels.character_position.Raise({1, -2, 3});
  channels.accessories_equipped.Raise({"cape"});
  channels.skin_choice.Raise({"hat"});
  channels.stats_reset.Raise({6});
  channels.stats_build.Raise({6, 1, 2, 3, 4});

  const std::pair<const char*, const char*> expected[] = {
      {"btn_click", R"({"name":"setting","screen":"player_hud","source":"player_click"})"},
      {"popup_show", R"({"name":"setting_popup","source":"player_click"})"},
      {"screen_show", R"({"name":"map","source":"auto_show"})"},
      {"quest_completed", R"({"order":2,"name":"jungle_1","reason":"why"})"},
      {"currency_gain", R"({"amount":0,"name":"gold_coin","reason":"kill_enemy"})"},
      {"currency_lose", R"({"amount":500,"name":"gold_coin","reason":"travel"})"},
      {"combat_start", R"({"level":3,"combat_id":4})"},
      {"combat_skill", R"({"level":3,"combat_id":4,"source":"me","destination":"it",)"
                       R"("type":"punch","damage_amount":-37,"elapsed_time":5})"},
      {"character_position", R"({"x":1,"y":-2,"z":3})"},
      {"accessories_equipped", R"({"accessories":"cape"})"},
      {"skin_choice", R"({"skins":"hat"})"},
      {"stats_reset", R"({"level":6})"},
      {"stats_build", R"({"level":6,"melee":1,"defense":2,"sword":3,"zarn_fruit":4})"},
      {"ad_load", R"({"ad_type":"inter","ad_unit_id":"placeholder-inter","position":"",)"
                  R"("result":"Failed","reason":"NoFill No ad is available."})"},
  };
  for (const auto& [name, parameters] : expected) {
    // Start-up may log events of the same name, so the line has to be among them and need not be
    // alone.
    EXPECT_THAT(Logged(name), testing::Contains(parameters)) << name;
  }
}

TEST_F(StartUpTest, AdsRemovedRemotelyAreGoneFromTheNextStartOn) {
  folder.Write("data/remote_config.json", R"({"ads_removed": true})");
  StartGame(kAds);
  EXPECT_TRUE(Shows("横幅广告位"));
  EXPECT_THAT(Logged("ad_paid"),
              ElementsAre(R"({"ad_type":"banner","ad_unit_id":"placeholder-banner",)"
                          R"("ad_network":"Placeholder","value":0.0,"currency":"USD"})"));
  Restart();
  EXPECT_FALSE(Shows("横幅广告位"));
  // The second launch with these settings would open with an ad, as the LaterLaunch row shows, so
  // an empty list proves that the removal came in time.
  EXPECT_THAT(Events("ad_show"), testing::IsEmpty());
}

}  // namespace
}  // namespace isles
