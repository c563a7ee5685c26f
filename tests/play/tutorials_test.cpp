/*
 * Plays the tutorials for a first level-up and a first purchase by tapping wherever the pointing
 * hand is, and checks what was pressed on the way. A tutorial freezes the game and leaves one
 * control to press at each step, so the pressed names, joined into one string, describe its whole
 * course. The tests then vary the moment at which it is due: at death, under an open screen,
 * during another tutorial or after a restart. An empty string means that no hand was there to
 * follow.
 */
#include "content/hud/hud.hpp"
#include "content/inventory/inventory.hpp"
#include "engine/ui/pointer_router.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/size_tab_collapse_button.hpp"
#include "game/hud/ui_stat_screen.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/shops/item_shop.hpp"
#include "game/tutorial/hand_point_controller.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "play/spending_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;

class TutorialsTest : public SpendingTest {
 protected:
  // Set before `StartWith` launches the game, which would otherwise begin past the tutorials.
  TutorialsTest() { skip_tutorials = false; }

  PlayerCharacter& player() { return The<PlayerCharacter>(); }
  Object& hand() { return The<HandPointController>().object(); }
  bool Frozen() { return State().time_scale == 0.0F; }

  // Gives just the experience missing for the next level, time after time, with no frame in
  // between. Several levels therefore arrive at once, and a level already reached changes nothing.
  void ReachLevel(int level) {
    while (player().LevelCurrent() < level) {
      The<PlayerExpManager>().AddExpToPlayer(player().ExpNextLevel() - player().ExpCurrent());
    }
  }

  void Buy(std::string_view price, std::string_view tab = {}) {
    Visit("item_seller");
    if (!tab.empty()) Press("shop_tab_select", tab);
    Press("shop_item_select", price);
    Press("buy");
  }

  std::vector<std::string> Pressable() {
    std::vector<std::string> names;
    for (const app::Control& control : fingers().Controls()) names.push_back(control.name);
    return names;
  }

  // Taps where the hand points, and gives the name of the control that was there.
  std::string TapAtTheHand() {
    // The hand itself swings to and fro, so its parent marks the spot that it points at.
    const Vec2 point(hand().parent()->transform().position());
    const Object* control = world().Get<ui::PointerRouter>().PressTargetAt(point);
    // Read before the tap, which may close the screen that the control is on. The listed name
    // replaces the object's own where there is one.
    std::string name = control != nullptr ? control->name : "nothing";
    for (const app::Control& listed : fingers().Controls()) {
      if (listed.object == control) name = listed.name;
    }
    fingers().TapAt(point);
    game().StepSeconds(0.5F);
    return name;
  }

  // Does as a child would, until the hand has gone, and expects to have the game back.
  std::string FollowTheHand() {
    game().StepSeconds(0.5F);
    std::string pressed;
    // The limit of ten keeps a hand that never leaves from hanging the test; the checks after it
    // then fail. Each name is followed by a space, as in the constants below.
    for (int taps = 0; taps < 10 && hand().active(); ++taps) pressed += TapAtTheHand() + " ";
    EXPECT_FALSE(The<TutorialManager>().isTutorialing());
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(CanPress("move_stick"));
    return pressed;
  }

  const std::string kLevelUp = "character stat_plus ";
  const std::string kEquip = "character inventory_main_slot inventory_detail_equip ";
  const std::string kFirstSword = kEquip + "close weapon_2 ";
};

TEST_F(TutorialsTest, EachRunsOnceAndNeverAfterARestart) {
  StartWith(2000);
  ReachLevel(2);
  game().StepSeconds(0.5F);
  for (const char* control : {"character", "stat_plus"}) {
    EXPECT_TRUE(Frozen());
    // While the game is frozen nothing else may be pressable, or the player could wander off from
    // the step.
    EXPECT_THAT(Pressable(), ElementsAre(control));
    EXPECT_EQ(TapAtTheHand(), control);
  }
  EXPECT_EQ(FollowTheHand(), "");
  EXPECT_EQ(player()._sp_Melee, 2);

  Buy("600");
  EXPECT_TRUE(Frozen());
  EXPECT_EQ(FollowTheHand(), kFirstSword);
  EXPECT_EQ(State().player.weapon, "sword_0001");

  // The first pass shows that nothing runs twice in the same session, the second that the restart
  // has not forgotten it. The 2000 gold covers all three purchases of 600.
  for (const int level : {3, 4}) {
    ReachLevel(level);
    EXPECT_EQ(FollowTheHand(), "");
    Buy("600");
    Press("confirm");
    Press("close");
    EXPECT_EQ(FollowTheHand(), "");
    Restart();
  }
}

TEST_F(TutorialsTest, OneThatWasQuitRunsAgain) {
  StartWith(0);
  ReachLevel(2);
  Press("character");
  Restart();
  EXPECT_FALSE(Frozen());
  ReachLevel(3);
  // The press on "character" before the restart does not count: the tutorial begins again at its
  // first step.
  EXPECT_EQ(FollowTheHand(), kLevelUp);
}

TEST_F(TutorialsTest, TheHandMovesInAFrozenGameAndPressesAtEverySecondPass) {
  StartWith(0);
  ReachLevel(2);
  ASSERT_TRUE(game().StepUntil([this] { return hand().active(); }, 1.0F));
  // Puts the samples at about 0.78, 1.48 and 2.18 seconds after the hand appears, which fall in
  // alternate passes.
  game().StepSeconds(0.08F);
  for (const bool at_control : {true, false, true}) {
    game().StepSeconds(0.7F);
    EXPECT_EQ(The<HandPointController>().clicked->active(), at_control);
    EXPECT_NEAR(hand().transform().local_position().x, at_control ? 0.0F : -110.0F, 30.0F);
  }
}

TEST_F(TutorialsTest, LiftedControlsGoBackAsTheyWere) {
  StartWith(600);
  const auto layout = [this] {
    std::vector<std::string> places;
    Press("character");
    for (const app::Control& control : fingers().Controls()) {
      // The path shows a changed parent and the index a changed order among its siblings.
      places.push_back(control.object->Path() + std::to_string(control.object->sibling_index()));
    }
    Press("close");
    return places;
  };
  // Kept apart from the layout, since a button could return to its parent and still be out of
  // place.
  const Vec3 home = world().Get<Hud>().character_button.object().transform().position();
  const std::vector<std::string> before = layout();
  ReachLevel(2);
  FollowTheHand();
  while (player().StatPointAvailable() > 0) player().AddStatPointToAttribute(AttributeName::Melee);
  player().ui_statScreen->RedrawAllOnStart();
  EXPECT_EQ(layout(), before) << "the plus is under its grey cover again";
  EXPECT_LT(
      glm::distance(world().Get<Hud>().character_button.object().transform().position(), home),
      0.01F);
}

TEST_F(TutorialsTest, SeveralLevelsAtOnceWaitForTheRatingPrompt) {
  StartWith(0);
  ReachLevel(6);
  game().StepSeconds(0.5F);
  EXPECT_FALSE(Frozen());
  Press("later");
  // Five levels gained at once still give a single tutorial, and only after the prompt is gone.
  EXPECT_EQ(FollowTheHand(), kLevelUp);
}

TEST_F(TutorialsTest, ALevelWaitsForAnOpenScreen) {
  StartWith(0);
  Press("character");
  ReachLevel(2);
  game().StepSeconds(0.5F);
  EXPECT_FALSE(Frozen());
  Press("close");
  EXPECT_EQ(FollowTheHand(), kLevelUp);
}

TEST_F(TutorialsTest, ALevelAtDeathWaitsForTheRevival) {
  StartWith(0);
  ReachLevel(2);
  // Dies in the same frame as the level is reached, before the tutorial can begin.
  player().ChangeCurrentHP(nullptr, -State().player.max_hp);
  game().StepSeconds(0.5F);
  ASSERT_TRUE(player().IsDeath);
  ASSERT_TRUE(game().StepUntil([this] { return !player().IsDeath; }, 2.0F));
  EXPECT_EQ(FollowTheHand(), kLevelUp);
}

TEST_F(TutorialsTest, ALevelAsTheTabCollapsesPointsAtTheSmallButton) {
  StartWith(0);
  The<SizeTabCollapseButton>().Minimize();
  ReachLevel(2);
  game().StepSeconds(0.5F);
  EXPECT_EQ(hand().parent(), &world().Get<Hud>().small_character_button.object());
  EXPECT_EQ(FollowTheHand(), kLevelUp);
}

TEST_F(TutorialsTest, ALevelWaitsForTheOtherTutorial) {
  StartWith(600);
  Buy("600");
  Press("character");
  ReachLevel(2);
  // "character" was pressed by the test and not by the hand, so it is put in front. The purchase's
  // tutorial then runs to its end before the one for the level starts.
  EXPECT_EQ("character " + FollowTheHand(), kFirstSword + kLevelUp);
}

TEST_F(TutorialsTest, AHammeringFingerCannotCloseTheScreenBetweenSteps) {
  StartWith(0);
  ReachLevel(2);
  game().StepSeconds(0.5F);
  const Vec2 button = fingers().Find("character").value().point;
  const Vec2 close(world().Get<Inventory>().close_button.object().transform().position());
  // Two taps open the screen and six land where its close button is. That "stat_plus" is still the
  // next step shows that the screen stayed open.
  for (int i = 0; i < 8; ++i) fingers().TapAt(i < 2 ? button : close, 1);
  EXPECT_EQ(FollowTheHand(), "stat_plus ");
}

TEST_F(TutorialsTest, InAFullBagOnlyTheNewestWeaponIsShown) {
  // The rarer katanas sort before the cutlasses: the newest is last in the bag, then first.
  const struct {
    const char* owned;
    const char* bought;
    int price;
    const char* price_text;
  } cases[] = {{"sword_0002", "sword_0001", 600, "600"},
               {"sword_0001", "sword_0002", 6500, "6.500"}};
  for (const auto& [owned, bought, price, price_text] : cases) {
    // A folder for each case makes the player new again, since the tutorial would not run a second
    // time on the same data.
    options.data_dir = folder.path() / bought;
    StartWith(price);
    const ShopItemManager& shop = The<ShopItemManager>();
    for (int i = 0; i < 20; ++i) shop.AddItemFromShop(*shop.all_shop_items.at(owned));
    Buy(price_text);
    EXPECT_EQ(FollowTheHand(), kFirstSword);
    EXPECT_EQ(State().player.weapon, std::string(bought));
    QuitGame();
  }
}

TEST_F(TutorialsTest, AFruitIsEatenAndDrawnFromTheThirdSlot) {
  StartWith(2500);
  Buy("2.500", "果实");
  EXPECT_EQ(FollowTheHand(), kEquip + "fruit_confirm_yes close weapon_3 ");
  EXPECT_EQ(State().player.weapon, "fruit_0001");
}

TEST_F(TutorialsTest, ADeclinedFruitLeavesNoEmptySlotToPress) {
  StartWith(2500);
  Buy("2.500", "果实");
  // The three taps are those of `kEquip`, the last of which brings up the question to decline.
  for (int step = 0; step < 3; ++step) TapAtTheHand();
  Press("fruit_confirm_no");
  EXPECT_EQ(FollowTheHand(), "close ");
}

TEST_F(TutorialsTest, NoInterstitialComesWhenAStepClosesTheScreen) {
  StartWith(0, kAds);
  ReachLevel(2);
  game().StepSeconds(0.5F);
  // Lifts the game's own hold on interstitials, so that it is not the reason why none appears.
  DontDestroyGameManager::instance->isCanShowInter = true;
  EXPECT_EQ(FollowTheHand(), kLevelUp);
  EXPECT_FALSE(State().ad);
}

}  // namespace
}  // namespace isles
