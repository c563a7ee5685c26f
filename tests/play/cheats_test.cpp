/*
 * Drives the cheat panel as a tester would, by typing into its fields and pressing its buttons,
 * and checks that ordinary players cannot open it. The tests switch the panel on through settings
 * given to StartGame, then read the results from the game's state, its events, its log and a
 * reloaded save.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/text_input.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_exp_manager.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

constexpr std::string_view kCheats = R"({"build": {"ad_disable": true, "isCanCheatTable": true}})";

class CheatTest : public PlayTest {
 protected:
  void Set(const std::string& what, std::string_view text) {
    // Emptied directly, so that the text posted below is not added to what an earlier call left.
    fingers().Find("cheat_" + what).value().object->Get<ui::TextInput>().SetText("");
    Press("cheat_" + what);
    world().Get<Input>().PostText(text);
    // The field takes the posted text during a frame, so one has to pass before the button is
    // pressed.
    game().Step();
    Press("set_" + what);
  }
};

TEST_F(CheatTest, PlayersCannotReachThePanel) {
  StartGame();
  EXPECT_FALSE(CanPress("cheat_open"));
  EXPECT_FALSE(CanPress("hud_hider"));
}

TEST_F(CheatTest, SetsWhatIsTypedAndIgnoresWhatIsNoNumber) {
  StartGame(kCheats);
  Press("cheat_open");
  // The valid number comes first: each later text has to be refused for the gold to stay at 500.
  for (const char* text : {"500", "abc", "12x", "99999999999", ""}) Set("gold", text);
  Set("level", "7");
  Press("cheat_no_mana");
  EXPECT_EQ(State().player.gold, 500);
  EXPECT_EQ(State().player.level, 7);
  EXPECT_TRUE(CreativeBuild::instance->isNoMana);
  // Gold set by a cheat is not reported as gold earned.
  EXPECT_THAT(Events("currency_gain"), testing::IsEmpty());
  // Blanks around the number and a single plus sign are accepted; the other three have to leave
  // the 600 alone.
  for (const char* text : {" +600\t", "+-5", "++5", "- 5"}) Set("gold", text);
  EXPECT_EQ(State().player.gold, 600);
}

TEST_F(CheatTest, NoNumberSpoilsTheSave) {
  StartGame(kCheats);
  // The two ends of a 32-bit int.
  for (const char* text : {"-2147483648", "2147483647"}) {
    Press("cheat_open");
    for (const char* what : {"gold", "level", "exp", "stat_points", "mastery"}) Set(what, text);
    // One more point on top of the extreme values is where a sum could overflow.
    The<PlayerExpManager>().AddExpToPlayer(1);
    const app::GameState::Player before = State().player;
    Restart();
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_EQ(State().player.level, before.level);
    EXPECT_EQ(State().player.gold, before.gold);
    EXPECT_EQ(State().player.stat_points, before.stat_points);
  }
}

TEST_F(CheatTest, TheSearchRangeLiesRoundTheEnemyThatIsAttacked) {
  StartGame(R"({"build": {"ad_disable": true, "isVisualSearchRange": true}})");
  Approach("enemy");
  Press("normal_attack");
  const SelectAndLockTarget& locks = The<SelectAndLockTarget>();
  ASSERT_NE(locks.soft_targeted_entity, nullptr);
  EXPECT_TRUE(locks.visualizeSearchBox->active());
  // As a child of the enemy, the box moves along with it.
  EXPECT_EQ(locks.visualizeSearchBox->parent(), &locks.soft_targeted_entity->object());
  EXPECT_GT(locks.visualizeSearchBox->transform().scale().x, 4);
}

TEST_F(CheatTest, AHiddenHudStillWorksAndComesBackAsItWas) {
  StartGame(kCheats);
  // Comparing all the alphas shows that see-through images get their own values back, not simply
  // full opacity.
  const auto alphas = [this] {
    std::vector<float> all;
    for (const ui::Image* image : world().FindAll<ui::Image>()) all.push_back(image->color.a);
    return all;
  };
  const std::vector<float> before = alphas();
  Press("cheat_open");
  Press("cheat_hide_ui");
  Press("close");
  EXPECT_FALSE(Shows("100/100"));
  const float ground = State().player.position.y;
  ASSERT_TRUE(fingers().Tap("jump"));
  game().Step(15);
  EXPECT_GT(State().player.position.y, ground + 0.5F);

  Press("cheat_open");
  Press("cheat_hide_ui");
  Press("close");
  EXPECT_TRUE(Shows("100/100"));
  EXPECT_EQ(alphas(), before);
}

}  // namespace
}  // namespace isles
