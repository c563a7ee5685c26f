/*
 * Tests how the hub paces its ads and how it times combat, with the ad services running locally.
 * `SetUp` brings the pacing count to a known point, and `SecondsToNextTurn` then measures the wait
 * for the next turn on the game's clock. Ads are seen through `State().ad` and the recorded
 * "ad_show" events. The hub is one shared instance, and the tests write its fields directly to set
 * up each case.
 */
#include "content/loading/shared_variables.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/popups.hpp"
#include "game/loading/ad_triggers.hpp"
#include "game/player/player_character.hpp"
#include "play/play_test.hpp"
#include "services/local/local_ad_server.hpp"

namespace isles {
namespace {

class HubTest : public PlayTest {
 protected:
  // With ads, the pacing count at 0 just after a tick, and a popup of the test's own.
  void SetUp() override {
    StartGame("{}");
    hub().popup_inter = &world().AddRoot("offer");
    // With a limit of 0 the turn comes at the very next tick, so the count starts afresh right
    // there. The usual limit must be put back before a test begins, and the popup that this turn
    // brought up is hidden again.
    const int usual = std::exchange(hub().max_time, 0);
    SecondsToNextTurn();
    hub().max_time = usual;
    hub().popup_inter->SetActive(false);
  }

  static DontDestroyGameManager& hub() { return *DontDestroyGameManager::instance; }

  // Clears the flag and steps until the hub sets it again, for at most 100 seconds. The added 0.1
  // keeps a wait that ends a frame early from losing a whole second.
  int SecondsToNextTurn() {
    hub().isCanShowInter = false;
    const double start = world().clock().time();
    EXPECT_TRUE(game().StepUntil([] { return hub().isCanShowInter; }, 100.0F));
    return ToInt(world().clock().time() - start + 0.1);
  }

  void LeaveAndComeBack() {
    world().Pause(PauseReason::kBackground);
    world().Resume(PauseReason::kBackground);
    game().Step(3);
  }
};

TEST_F(HubTest, ATurnComesEveryMinuteAndIsHeldOffByCombat) {
  EXPECT_EQ(SecondsToNextTurn(), 60);
  EXPECT_TRUE(hub().popup_inter->active());

  // In combat at the 60th and the 63rd tick, out of it at the 66th: the turn is the 77th.
  game().StepSeconds(59.5F);
  hub().player->isInCombat = true;
  game().StepSeconds(5.0F);
  hub().player->isInCombat = false;
  // 64.5 seconds have gone by, so the 77th tick is 12.5 away, which is counted as 12.
  EXPECT_EQ(SecondsToNextTurn(), 12);
}

TEST_F(HubTest, AnOpenScreenKeepsTheOfferAwayAndClosingItShowsTheInterstitial) {
  auto& conditions = world().Get<services::LocalAdServer>().conditions;
  // A short limit brings the turn while the settings are open; the long one set afterwards keeps
  // another turn from coming during the test.
  hub().max_time = 2;
  Press("setting");
  SecondsToNextTurn();
  hub().max_time = 59;
  EXPECT_FALSE(hub().popup_inter->active());

  // When no ad can be displayed, closing the screen must not use up the turn. It is still there
  // for the next close.
  conditions.display = false;
  Press("close");
  EXPECT_TRUE(hub().isCanShowInter);

  conditions.display = true;
  game().StepSeconds(10.0F);
  Press("setting");
  Press("close");
  EXPECT_EQ(State().ad, "inter");
  Press("ad_close");
  EXPECT_FALSE(world().paused());
  EXPECT_FALSE(hub().isCanShowInter);
}

TEST_F(HubTest, TheOfferKeepsBelowABannerOfAnyHeight) {
  Object& offer = The<PopupInter>().object();
  offer.SetActive(true);
  world().Get<SharedVariables>().bannerSize.Assign({0.0F, 180.0F});
  game().Step(2);
  // Screen y grows upwards, so `max.y` is the offer's top edge and the banner takes the uppermost
  // 180 pixels.
  EXPECT_LT(offer.Get<ui::RectTransform>().ScreenRect().max.y, options.size.y - 180.0F);
}

TEST_F(HubTest, ComingBackShowsAnAdOverTheCoverUnlessLockedOrBlocked) {
  const Object& cover = LoadingSplash::Instance().object();
  hub().isLockAppOpen = true;
  LeaveAndComeBack();
  EXPECT_FALSE(cover.active() || State().ad);

  hub().isLockAppOpen = false;
  LeaveAndComeBack();
  EXPECT_TRUE(cover.active());
  EXPECT_EQ(State().ad, "app_open");
  Press("ad_close");
  EXPECT_EQ(Events("ad_show").at(0)["position"].As<std::string>(), "appOpen_game_pause");

  // This return comes straight after an ad, so neither a second ad nor the cover may appear.
  LeaveAndComeBack();
  EXPECT_FALSE(cover.active() || State().ad);
}

TEST_F(HubTest, ASecondResumeTriggerShowsAnAdOnlyWhenTheHubHasNot) {
  world().AddRoot("trigger").Add<AppOpenPauseGame>();
  // First the hub is free to show its ad, then it is locked and the trigger steps in. Exactly two
  // events in all prove that the two never both showed one for the same return. The 11 seconds
  // keep the second ad from coming too soon after the first.
  for (const bool hub_holds_back : {false, true}) {
    hub().isLockAppOpen = hub_holds_back;
    game().StepSeconds(11.0F);
    LeaveAndComeBack();
    Press("ad_close");
    EXPECT_FALSE(LoadingSplash::Instance().object().active());
  }
  const std::vector<DataNode> shown = Events("ad_show");
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[0]["position"].As<std::string>(), "appOpen_game_pause");
  EXPECT_EQ(shown[1]["position"].As<std::string>(), "game-pause");
}

TEST_F(HubTest, TheCombatClockCountsWholeSecondsAndEndsAtZero) {
  // Left by the clock of a combat that ended within its last tick.
  hub().elapsed_time = 7;
  hub().is_player_in_combat = true;
  const RoutineHandle clock = hub().StartRoutine(hub().CountCombatTime());
  // The routine clears the old 7 as soon as it starts, before any frame is stepped.
  EXPECT_EQ(hub().elapsed_time, 0);
  game().StepSeconds(0.95F);
  EXPECT_EQ(hub().elapsed_time, 0);
  game().StepSeconds(1.4F);
  EXPECT_EQ(hub().elapsed_time, 2);
  hub().is_player_in_combat = false;
  // Only 2.55 seconds have passed in all, so the clock notices the end of combat without waiting
  // for its third second.
  game().StepSeconds(0.2F);
  EXPECT_EQ(hub().elapsed_time, 0);
  EXPECT_FALSE(clock.running());
}

}  // namespace
}  // namespace isles
