/*
 * Drives the HUD as a player would, by pressing named controls, and checks what it then shows and
 * whether controls can be reached. `StartWith` begins a game with a given amount of gold, and
 * `Restart` shows what has been saved. The layout tests inspect the live UI for the controls and
 * labels on screen instead of keeping a list, so a newly added control is checked too. They run
 * once for each screen size listed at the end.
 */
#include "content/hud/hud.hpp"

#include "engine/input/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/inspection.hpp"
#include "game/audio/mixer_toggles.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/hud/size_tab_collapse_button.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_exp_manager.hpp"
#include "play/spending_test.hpp"

namespace isles {
namespace {

using HudTest = SpendingTest;

// A reset costs 1000 gold, so the first one, at 999, must change nothing.
TEST_F(HudTest, StatPointsAreSpentShownWithTheWeaponsBonusAndResetForGold) {
  StartWith(999);
  auto& player = The<PlayerCharacter>();
  player.Entity_weaponHolding->RewriteWeaponMasteryLevelExp(20, 0);
  // Reads the weapon's bonus anew at each call, since it may change as points are spent.
  const auto melee = [&player](int points) {
    return std::to_string(points) + " (+" +
           std::to_string(player.Entity_weaponHolding->value_affect_attribute) + ")";
  };
  // 90 experience is enough for level 2, which brings the 3 points spent below.
  The<PlayerExpManager>().AddExpToPlayer(90);
  Press("character");
  EXPECT_TRUE(Shows(melee(1)));

  for (int point = 0; point < 3; ++point) Press("stat_plus");
  EXPECT_TRUE(Shows(melee(4)));
  EXPECT_FALSE(CanPress("stat_plus"));
  Press("reset");
  EXPECT_EQ(State().player.stat_points, 0);

  SetGold(1000);
  Press("reset");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(State().player.stat_points, 3);
  EXPECT_TRUE(CanPress("stat_plus"));
  EXPECT_FALSE(Shows("(+"));
}

TEST_F(HudTest, TheSwitchesAreSavedAndOnlyTheirPressesAreReported) {
  StartWith(0);
  Press("setting");
  Press("setting_music_select");
  EXPECT_EQ(Last("btn_click", "name"), "setting_music_select");
  // Loading the saved switches after the restart sets them from code, and that must not be counted
  // as a press.
  const std::size_t clicks = Events("btn_click").size();

  Restart();
  EXPECT_FALSE(The<MusicToggle>().toggle->is_on());
  EXPECT_TRUE(The<SoundToggle>().toggle->is_on());
  EXPECT_EQ(Events("btn_click").size(), clicks);
}

TEST_F(HudTest, TheMenuTabAlwaysEndsInTheFormLastAskedFor) {
  StartWith(0);
  auto& tab = The<SizeTabCollapseButton>();
  const Vec2 rest = tab.maximumTab->screen_position();
  Press("collapse");
  EXPECT_FALSE(CanPress("map"));
  EXPECT_TRUE(CanPress("character"));

  // During the tutorial a press on the collapse button is ignored, so the tab stays small.
  tab.isTutorialing = true;
  Press("collapse");
  EXPECT_FALSE(CanPress("map"));
  tab.isTutorialing = false;

  // A change of mind at any moment of a slide, from either form, even in the frame it began.
  for (const bool small : {true, false}) {
    // Each round sends the tab towards the other form and calls it back after 0 to 15 frames. The
    // 0.6 seconds let the last slide finish before the tab is judged.
    for (int frames = 0; frames < 16; ++frames) {
      SCOPED_TRACE(testing::Message() << "small " << small << ", frames " << frames);
      small ? tab.Maximum() : tab.Minimize();
      game().Step(frames);
      small ? tab.Minimize() : tab.Maximum();
      game().StepSeconds(0.6F);
      ASSERT_EQ(CanPress("map"), !small);
      ASSERT_TRUE(CanPress("character"));
    }
    // Leaves the tab in the form that the next half of the loop starts from. After the last half
    // it is small, so the press below opens it again.
    small ? tab.Maximum() : tab.Minimize();
    game().StepSeconds(0.6F);
  }
  Press("collapse");
  // Must match exactly: all those interrupted slides may not have shifted the tab's resting place.
  EXPECT_EQ(tab.maximumTab->screen_position(), rest);
}

// Sizes are divided by the canvas scale, so the same least size in canvas units holds on every
// screen.
class LayoutTest : public SpendingTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  // Every control is whole on the screen, fit for a thumb, and clear of the banner and the others.
  void ExpectSoundLayout(std::string_view screen) {
    SCOPED_TRACE(screen);
    const float unit = world().Get<Hud>().canvas->Get<ui::ScreenCanvas>().scale_factor();
    const Vec2 size = world().Get<Screen>().size();
    // Starts with the banner's place, 640 by 64 units at the top centre, so that controls are kept
    // clear of it just as they are of each other.
    std::vector<Rect> taken{
        {{size.x / 2 - 320 * unit, size.y - 64 * unit}, {size.x / 2 + 320 * unit, size.y}}};
    for (const ui::ControlView& control : ui::Inspect(world()).controls) {
      // It takes the taps that miss a quest scroll.
      if (control.object == &world().Get<Hud>().backdrop->object()) continue;
      SCOPED_TRACE(control.object->Path());
      const Rect whole = control.object->Get<ui::RectTransform>().ScreenRect();
      // `area` is the part that can be seen, and it may fall short of the whole control by less
      // than a pixel.
      EXPECT_TRUE(glm::all(glm::greaterThan(control.area.size(), whole.size() - 1.0F)))
          << "cut off";
      EXPECT_GE(glm::min(whole.size().x, whole.size().y) / unit, kLeastControlSize);
      for (const Rect& other : taken) {
        // Edges may overlap a little, but neither of two controls may cover the other's centre,
        // where a tap is aimed.
        EXPECT_FALSE(other.Contains(whole.center()) || whole.Contains(other.center()));
      }
      taken.push_back(whole);
    }
    // The banner is already in the list, so more than one entry means that at least one control
    // was really checked.
    EXPECT_GT(taken.size(), 1U);
  }

  // The smallest controls have a margin around them that makes up a thumb.
  static constexpr float kLeastControlSize = 79.0F;
  static constexpr float kLeastBareControlSize = 88.0F;
};

TEST_P(LayoutTest, ControlsFitTheScreenAndAThumb) {
  // The size must be set before the game starts.
  options.size = GetParam();
  StartWith(5000);
  ExpectSoundLayout("the HUD");
  Press("setting");
  ExpectSoundLayout("settings");
  Press("close");
  Press("shop");
  ExpectSoundLayout("the gem shop");
  Press("cosmetic_open_detail");
  ExpectSoundLayout("a bundle");
  // The first press closes the bundle and the second closes the shop beneath it.
  Press("close");
  Press("close");
  Visit("item_seller");
  Press("shop_item_select");
  ExpectSoundLayout("the item shop");
  Press("close");
  Visit("boat_seller");
  Press("boat_shop_item_select");
  ExpectSoundLayout("the boat shop");
  Press("close");
  Press("map");
  ExpectSoundLayout("the sea chart");
  Press("close");
  Visit("quest_giver");
  ExpectSoundLayout("the dialogue");
  Press("npc_quest_accept");
  Press("quest_detail_scroll_open");
  ExpectSoundLayout("the quest's scroll");
  Press("close");

  // The offer stands in the world, so its size on screen is the camera's doing; it has no margin.
  Approach("chest");
  const std::optional<app::Control> offer = fingers().Find("chest_yes");
  ASSERT_TRUE(offer);
  const float unit = world().Get<Hud>().canvas->Get<ui::ScreenCanvas>().scale_factor();
  EXPECT_GE(glm::min(offer->area.size().x, offer->area.size().y) / unit, kLeastBareControlSize);
}

TEST_F(HudTest, WhatTheHudShowsKeepsClearOfANotch) {
  constexpr float kNotch = 110.0F;
  options.size = {2400, 1080};
  StartWith(5000);
  // The notch takes 110 pixels at the left edge, and the HUD gets half a second to move out of its
  // way.
  world().Get<Screen>().unsafe_margins.x = kNotch;
  game().StepSeconds(0.5F);
  const auto expect_clear = [this](std::string_view screen) {
    SCOPED_TRACE(screen);
    int plates = 0;
    for (const ui::LabelView& label : ui::Inspect(world()).labels) {
      if (!label.object->Path().starts_with("hud/")) continue;
      EXPECT_GE(label.area.min.x, kNotch - 1.0F) << label.object->Path();
      // The coin sits at the plate's left end, outside its label.
      if (label.object->name != "gold") continue;
      ++plates;
      const Rect plate = label.object->parent()->Get<ui::RectTransform>().ScreenRect();
      EXPECT_GE(plate.min.x, kNotch - 1.0F) << label.object->Path();
    }
    // Without this the check on the gold plate would pass unnoticed if no label were named "gold".
    EXPECT_GT(plates, 0);
  };
  expect_clear("the HUD");
  Press("character");
  // Makes sure that the gold over the backdrop is really up, since the check that follows is meant
  // to cover it.
  ASSERT_TRUE(Shows("5.000"));
  expect_clear("the bag, with gold over its backdrop");
}

// Covers the shapes 16:9, 20:9 and 4:3, from a long phone to a tablet.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(2400, 1080),
                                         glm::ivec2(1024, 768)));

}  // namespace
}  // namespace isles
