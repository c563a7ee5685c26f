/*
 * Fills the inventory's place for stats with a header, four rows and a reset button, all tied to
 * one `UI_StatScreen`. Each row adds itself to the screen's `rows` and its grey cover to
 * `grey_btns`, so the same index in both means the same stat. At the end the screen is given to
 * the inventory screen, the player and the experience manager, which must all exist by then.
 */
#include "content/hud/stat_panel.hpp"

#include "content/inventory/inventory.hpp"
#include "engine/scene/world.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hud/ui_stat_screen.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_exp_manager.hpp"

namespace isles {
namespace {

using namespace widgets;

// The rows are 128 high, so 6 is left between them.
constexpr float kRowPitch = 134.0F;

void AddHeader(UI_StatScreen& screen) {
  Object& plate =
      AddPicture(screen.object(), "plate", ui::At(ui::kTop, {0, -62}, {420, 66})).object();
  AddLabel(plate, "caption", Words("stats.points"), kBodyText, kLight, ui::Stretched(36, 2, 150, 0),
           ui::kMiddleLeft);
  screen.available_points = &AddLabel(plate, "points", "", kLargeText, kGood,
                                      ui::Stretched(270, 2, 36, 0), ui::kMiddleRight);
  screen.green = kGood;
  screen.red = kBad;
}

// `key` names the stat's words and its icon. Gives the row's plus.
Button AddRow(UI_StatScreen& screen, AttributeName stat, const std::string& key) {
  // Read before this row joins `screen.rows`, so the size is the number of rows above it: the four
  // start at -106, -240, -374 and -508.
  const float y = -106 - kRowPitch * static_cast<float>(screen.rows.size());
  Object& panel =
      AddPanel(screen.object(), "panel_parchment", ui::Docked(ui::kTop, {0, y}, {464, 128}))
          .object();
  panel.name = key;
  AddPicture(panel, "icon_" + key, ui::At(ui::kMiddleLeft, {58, 3}, Vec2(92)));
  AddLabel(panel, "name", Words("stats." + key), kLargeText, kInk,
           ui::Docked(ui::kTopLeft, {108, -14}, {90, 56}), ui::kMiddleLeft);
  AddLabel(panel, "effect", Words("stats." + key + "_effect"), kSmallText, kFaintInk,
           ui::Docked(ui::kBottomLeft, {108, 20}, {240, 38}), ui::kMiddleLeft);

  UI_StatBase& row = *screen.rows.emplace_back(&panel.Add<UI_StatBase>());
  row.attribute_name = stat;
  row.ui_stat_screen = &screen;
  // The plain number and the one with the bonus share this place, so they would overlap if both
  // had text; both start blank.
  const ui::Placement number = ui::Docked(ui::kTopRight, {-116, -14}, {150, 56});
  row.base_stat_number =
      &AddLabel(panel, "points", "", kLargeText, kLight, number, ui::kMiddleRight);
  row.other_stat_plus_number =
      &AddLabel(panel, "points_and_bonus", "", kLargeText, kGold, number, ui::kMiddleRight);

  const ui::Placement corner = ui::At(ui::kMiddleRight, {-62, 1}, Vec2(kThumb));
  const Button plus = AddIconButton(panel, "plus", "icon_plus", "button_green", corner);
  plus.Track(ButtonName::stat_plus, ScreenName::inventory)
      .OnClick(&row, &UI_StatBase::AddButtonClick);
  // Added after the plus and in the same corner, so it hides the button while it is active. It
  // must be added once per row to keep `grey_btns` in step with `rows`.
  Object& cover = *screen.grey_btns.emplace_back(&AddPanel(panel, "button_grey", corner).object());
  // Takes its placement from the plus's own icon, so the picture does not shift when the cover
  // comes or goes.
  AddPicture(cover, "icon_plus", plus.icon->rect().placement()).color = Rgb(0xB8B8B8);
  return plus;
}

void AddResetButton(Object& panel, PlayerCharacter& player) {
  const Button reset =
      AddPressable(panel, "reset", "button_gold", ui::At(ui::kBottom, {0, 72}, {420, 100}));
  // The caption shows `kStatResetPrice` itself, so the price on the button follows the constant.
  CaptionWithPrice(reset, Words("stats.reset"), "icon_coin",
                   GlobalVariables::FormatNumberWithCommas(PlayerCharacter::kStatResetPrice));
  // Captures the player by reference, so the player must live as long as the button can be
  // pressed.
  reset.OnClick([&player] { player.ResetStatPress(/*isUseGold=*/true); });
}

}  // namespace

void BuildStatPanel(World& world, PlayerCharacter& player) {
  const Inventory& inventory = world.Get<Inventory>();
  Object& panel = AddPanel(*inventory.stat_place, "panel_inset", ui::Stretched()).object();
  auto& screen = panel.Add<UI_StatScreen>();
  screen.playerCharacter = &player;
  AddHeader(screen);
  // The order of these calls sets both the rows' places on the panel and their indices. Only the
  // first row's plus is kept for use elsewhere.
  world.Get<StatPanel>().first_plus = AddRow(screen, AttributeName::Melee, "melee");
  AddRow(screen, AttributeName::Defense, "defense");
  AddRow(screen, AttributeName::Sword, "sword");
  AddRow(screen, AttributeName::Fruit, "fruit");
  AddResetButton(panel, player);

  inventory.screen->ui_stat_screen = &screen;
  player.ui_statScreen = &screen;
  player.playerExpManager->ui_stat_screen = &screen;
}

}  // namespace isles
