/*
 * Checks that controls carry their tracking names and that taps and purchases are reported with
 * the right source. The tests play through real presses and then read the logged events back as
 * "name source" lines, in the order in which they were logged.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "game/analytics/track_design.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/globals/global_variables.hpp"
#include "game/player/player_gold_manager.hpp"
#include "play/fight_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;

class TrackingTest : public FightTest {
 protected:
  // "name source" of each event of that kind so far.
  std::vector<std::string> Reported(std::string_view event) {
    std::vector<std::string> lines;
    for (const DataNode& params : Events(event)) {
      lines.push_back(params["name"].As<std::string>() + " " + params["source"].As<std::string>());
    }
    return lines;
  }
};

TEST_F(TrackingTest, EveryButtonNameHasItsControlButTheTwoThatTheGameLacks) {
  StartGame();
  const auto tracks = world().FindAll<TrackDesign>();
  std::vector<std::string_view> absent;
  // Runs in enum order from 1, leaving out 0, and ends at `boat_out`; a name placed after that one
  // would go unchecked.
  for (int i = 1; i <= static_cast<int>(ButtonName::boat_out); ++i) {
    const auto name = static_cast<ButtonName>(i);
    if (std::ranges::count(tracks, name, &TrackDesign::button_name) == 0) {
      absent.push_back(NameOf(name));
    }
  }
  EXPECT_THAT(absent, ElementsAre("skill_3", "setting_haptic_select"));
}

TEST_F(TrackingTest, ATapOnAnEnemySelectsItAndIsReported) {
  EnterArena();
  EnemyBase& enemy = Dummy({2.0F, 0.0F, 4.0F});
  const Vec3 chest = enemy.transform().position() + kUp;
  fingers().TapAt(Vec2(GlobalVariables::mainCamera->WorldToScreenPoint(chest)), 4);
  EXPECT_TRUE(player().virtual_cameras->soft_targeted_entity == &enemy);
  EXPECT_THAT(Reported("btn_click"), ElementsAre("enemy_click_select player_click"));
}

TEST_F(TrackingTest, APurchaseReportsTheShopAndThePopupThatFollowsByItself) {
  StartGame();
  // Set before the shop opens, so that the purchase does not hang on the price of the item.
  The<PlayerGoldManager>().RewriteCurrentGold(PlayerGoldManager::max_gold);
  Visit("item_seller");
  Press("shop_item_select");
  Press("buy");
  EXPECT_THAT(Reported("screen_show"), ElementsAre("npc_shop_item player_click"));
  // The shop's popup comes from a press, while the confirmation opens by itself after the purchase
  // and so has the other source.
  EXPECT_THAT(Reported("popup_show"),
              ElementsAre("npc_item_shop player_click", "confirm_new_item auto_show"));
}

}  // namespace
}  // namespace isles
