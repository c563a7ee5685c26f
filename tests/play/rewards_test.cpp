/*
 * Checks what rewards pay and when their offers go away: the chest, the popup that stands in for
 * an interstitial, and the rating prompt. The settings given to StartWith decide whether ads play,
 * are left out, or fail to load, and the tests then take the offer by touch and compare the gold.
 * Flags on the game manager show what the game will still offer or hold back.
 */
#include "game/hub/game_manager.hpp"
#include "game/hud/popups.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/world/gold_chest.hpp"
#include "play/spending_test.hpp"

namespace isles {
namespace {

class RewardsTest : public SpendingTest {
 protected:
  // Looked up at each call, so it finds the new manager after a Restart.
  DontDestroyGameManager& hub() { return The<DontDestroyGameManager>(); }

  // Adds experience in small portions and reads the level again after each; a player already at
  // the level gets none. The half second afterwards lets the rating prompt open.
  void ReachLevel(int level) {
    while (State().player.level < level) The<PlayerExpManager>().AddExpToPlayer(40);
    game().StepSeconds(0.5F);
  }
};

TEST_F(RewardsTest, AChestPaysForAWatchedAdAndComesBackAfterFortySeconds) {
  StartWith(0, kAds);
  Object& chest = *Approach("chest").object;
  Press("chest_yes");
  SkipAd();
  // A skipped ad pays nothing and leaves the offer standing, so it can be taken again below.
  EXPECT_EQ(Gold(), 0);

  Press("chest_yes");
  WatchAd();
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Last("currency_gain", "reason"), "open_ads_chest");
  EXPECT_FALSE(CanPress("chest_yes"));
  // The two waits bracket the return: still gone after 38 seconds, back after one more.
  game().StepSeconds(38.0F);
  EXPECT_FALSE(chest.active());
  game().StepSeconds(1.0F);
  EXPECT_TRUE(chest.active());
  EXPECT_TRUE(CanPress("chest_yes"));
}

TEST_F(RewardsTest, AChestOffersOnlyFromCloseByAndPaysOnceWhileItVanishes) {
  StartWith(0, kFreeRewards);
  const Vec3 far = State().player.position;
  Approach("chest");
  const Vec3 near = State().player.position;
  const auto go = [this](const Vec3& place) {
    game().PlacePlayer(place);
    game().Step(6);
  };
  go(far);
  EXPECT_FALSE(Shows("+1.000"));

  Approach("chest");
  // Tap is used because Press would wait half a second; the way out and back must fit in while the
  // chest vanishes.
  ASSERT_TRUE(fingers().Tap("chest_yes"));
  go(near + Vec3(0.0F, 6.0F, 0.0F));
  go(near);
  EXPECT_FALSE(CanPress("chest_yes"));
  EXPECT_EQ(Gold(), 1000);
}

// A voyage by the chart takes the player away from the chest with no step out of it.
TEST_F(RewardsTest, AnOfferLeftBehindOnAVoyageIsWithdrawn) {
  StartWith(0, kFreeRewards);
  Approach("chest", 2);
  ASSERT_TRUE(CanPress("chest_yes"));
  Press("map");
  Press("map_island_select", "Pirate Starter");
  Press("map_travel");
  EXPECT_FALSE(The<ChestPopup>().object().active());
  EXPECT_EQ(Gold(), 0);
}

TEST_F(RewardsTest, NothingIsGrantedWithoutAnAdToShow) {
  StartWith(0, kNoFill);
  Approach("chest");
  Press("chest_yes");
  // Opened by hand, so the test need not wait for the popup's own time.
  hub().popup_inter->SetActive(true);
  Press("reward");
  EXPECT_TRUE(CanPress("reward"));
  Press("shop");
  Press("cosmetic_open_detail", "0/2");
  Press("buy");
  EXPECT_FALSE(Shows("1/2"));
  EXPECT_EQ(Gold(), 0);
}

TEST_F(RewardsTest, TheRewardPopupPaysInPlaceOfTheInterstitial) {
  StartWith(0, kAds);
  game().StepSeconds(60.0F);
  Press("reward");
  SkipAd();
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(hub().isCanShowInter);

  Press("reward");
  WatchAd();
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Last("currency_gain", "reason"), "popup_inter_click");
  EXPECT_FALSE(hub().isCanShowInter);
  EXPECT_FALSE(CanPress("reward"));
}

TEST_F(RewardsTest, ThreeStarsCloseThePromptAndFourGoToTheStoreOnce) {
  StartWith(0);
  ReachLevel(5);
  EXPECT_FALSE(CanPress("submit"));
  Press("star_5");
  // The last star pressed is the rating, so this counts as three, not five.
  Press("star_3");
  EXPECT_FALSE(CanPress("later"));
  Press("submit");
  EXPECT_FALSE(world().paused());
  EXPECT_FALSE(hub().isRated);
  EXPECT_TRUE(hub().isCanShowPopupInter);

  ReachLevel(10);
  EXPECT_TRUE(CanPress("later")) << "it starts without stars again";
  Press("star_4");
  Press("submit");
  EXPECT_TRUE(hub().isLockAppOpen);
  Press("close");
  EXPECT_FALSE(hub().isLockAppOpen);
  EXPECT_FALSE(CanPress("submit"));

  // The rating must have been saved, or level 15 would ask again.
  Restart();
  ReachLevel(15);
  EXPECT_FALSE(CanPress("later"));
}

TEST_F(RewardsTest, ThePromptClosedUnderAReviewReleasesResumeAds) {
  StartWith(0);
  ReachLevel(5);
  Press("star_5");
  // Called directly, with no frame in between, so the prompt is closed while the review is still
  // open.
  The<RatingManager>().SubmitPress();
  ASSERT_TRUE(hub().isLockAppOpen);
  The<RatingManager>().LaterPress();
  game().Step();
  EXPECT_FALSE(hub().isLockAppOpen);
  EXPECT_FALSE(hub().isRated);
}

}  // namespace
}  // namespace isles
