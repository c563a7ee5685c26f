#pragma once

#include "game/player/player_gold_manager.hpp"
#include "game/save/player_data_manager.hpp"
#include "play/play_test.hpp"
#include "services/local/card_stage.hpp"

namespace isles {

// A fixture for a player who is past the tutorials and has gold to spend or ads to watch.
class SpendingTest : public PlayTest {
 protected:
  static constexpr std::string_view kAds = "{}";
  static constexpr std::string_view kNoFill = R"({"ads": {"fill": false}})";
  static constexpr std::string_view kFreeRewards = R"({"build": {"isNoadsReward": true}})";

  void StartWith(int gold, std::string_view settings = kNoAds) {
    Launch(settings);
    ASSERT_TRUE(game().StepUntil([this] { return game().in_game(); }, 20.0F));
    game().StepSeconds(1.0F);
    SetGold(gold);
  }

  void SetGold(int gold) { The<PlayerGoldManager>().RewriteCurrentGold(gold); }
  int Gold() { return The<PlayerGoldManager>().PlayerCurrentGold(); }

  // Both expect a rewarded video on show, and wait for the next one to load.
  void SkipAd() {
    ASSERT_EQ(State().ad, "rewarded");
    Press("ad_close");
    game().StepSeconds(1.0F);
  }
  void WatchAd() {
    game().StepSeconds(services::CardStage::kRewardSeconds);
    SkipAd();
  }

  // A parameter of the last analytics event of that name.
  std::string Last(std::string_view event, std::string_view parameter) {
    const std::vector<DataNode> events = Events(event);
    return events.empty() ? "" : events.back()[parameter].As<std::string>();
  }
};

}  // namespace isles
