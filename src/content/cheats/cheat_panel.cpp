/*
 * Builds a popup window of cheats, the button that opens it, and the invisible buttons used while
 * the HUD is hidden. Two columns hand out places from the top down, and the controls in them call
 * handlers of one CheatMenu, which also keeps pointers to the inputs and toggles. The combat
 * controls must be built first, since they set the player's skillArrow and weaponSlotUIManager,
 * both read here.
 */
#include "content/cheats/cheat_panel.hpp"

#include "content/hud/hud.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_input.hpp"
#include "game/cheats/cheat_menu.hpp"
#include "game/cheats/invisible_button_outside.hpp"
#include "game/controls/skill_arrow_direction.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

using namespace widgets;
using Handler = void (CheatMenu::*)();

// Measured from the top of one row to the top of the next, so with a height of 104 a gap of 12
// remains.
constexpr float kRowPitch = 116.0F;
constexpr float kRowHeight = 104.0F;
// Counts characters, so a minus sign takes one and leaves ten digits.
constexpr std::size_t kLongestNumber = 11;

// One side of the panel, which is filled from the top.
class Column {
 public:
  // Holds references to the menu and the body, so it is meant for use while the panel is being
  // built. The widgets it makes stay when it is gone.
  Column(CheatMenu& menu, Object& body, Vec2 corner, float width)
      : menu_(menu), body_(body), corner_(corner), width_(width) {}

  // The name does several jobs: "gold" gives the field "cheat_gold", the button "set_gold" and the
  // text key "cheats.gold", so a new row needs its text too. Typing changes nothing by itself; the
  // handler runs on a click of the set button.
  ui::TextInput* AddNumber(const std::string& name, Handler apply) {
    Object& row = AddRow(name);
    Object& field =
        AddPanel(row, "panel_inset_dark", ui::At(ui::kMiddleRight, {-300, 0}, {250, 80})).object();
    field.name = "cheat_" + name;
    auto& input = field.Add<ui::TextInput>();
    input.label = &AddLabel(field, "text", "", kBodyText, kLight, ui::Stretched(14));
    input.max_length = kLongestNumber;
    AddButton(row, "set_" + name, Words("cheats.set"), "button_green",
              ui::At(ui::kMiddleRight, {-88, 0}, {150, 88}))
        .OnClick(&menu_, apply);
    return &input;
  }

  // There is no set button here: the handler runs as soon as the switch changes. Handlers take no
  // argument, so the new state has to be read through the pointer returned here.
  ui::Toggle* AddFlag(const std::string& name, Handler apply) {
    ui::Toggle& toggle =
        AddSwitch(AddRow(name), "cheat_" + name, ui::At(ui::kMiddleRight, {-104, 2}, {170, 80}));
    toggle.on_value_changed.Add(&menu_, apply);
    return &toggle;
  }

  // Every call uses up a row, even if the place is then left empty. The first three rows lie at
  // -30, -146 and -262. It is public for controls that need a place but no labelled row.
  ui::Placement NextPlace() {
    return ui::Docked(corner_, {0, -30 - kRowPitch * static_cast<float>(rows_++)},
                      {width_, kRowHeight});
  }

 private:
  Object& AddRow(const std::string& name) {
    Object& row = AddPanel(body_, "panel_inset", NextPlace()).object();
    AddLabel(row, name, Words("cheats." + name), kBodyText, kInk,
             ui::Docked(ui::kMiddleLeft, {28, 0}, {250, kRowHeight}), ui::kMiddleLeft);
    return row;
  }

  CheatMenu& menu_;
  Object& body_;
  Vec2 corner_;
  float width_;
  int rows_ = 0;
};

ui::Button& AddInvisibleButton(Object& parent, std::string name, const ui::Placement& place) {
  Object& object = AddGroup(parent, std::move(name), place);
  // With no picture on the object, the hit area is what receives the touch.
  object.Add<ui::HitArea>();
  return object.Add<ui::Button>();
}

InvisibleButtonOutside& AddHudHider(PlayerCharacter& player, const Hud& hud) {
  ui::Button& button = AddInvisibleButton(*hud.canvas, "hud_hider", ui::Stretched());
  // First among its siblings, it lies behind the rest of the canvas and gets the touches that
  // nothing in front takes.
  button.object().SetSiblingIndex(0);
  auto& hider = button.object().Add<InvisibleButtonOutside>();
  button.on_click.Add(&hider, &InvisibleButtonOutside::ButtonPress);
  hider.rootObjects = {hud.markers, hud.controls};
  hider.skill_arrow = player.skillArrow->object().FindInChildren<ui::Image>();
  hider.jumpButton = &hud.jump_button.object();

  ui::Button& jump =
      AddInvisibleButton(*hud.controls, "jump", hud.jump_button.face->rect().placement());
  // Bound to the press and not the click, so the jump starts when the finger lands.
  jump.on_press.Add(player.moveBehaviour, &MoveBehaviour::Jump);
  hider.i_jumpButton = &jump.object();
  hider.i_jumpButton->SetActive(false);
  return hider;
}

void AddRows(CheatMenu& menu, Object& body) {
  Column numbers(menu, body, ui::kTopLeft, 720);
  menu.gold_input = numbers.AddNumber("gold", &CheatMenu::ChangeGold);
  menu.player_level_input = numbers.AddNumber("level", &CheatMenu::ChangeLevel);
  menu.player_exp_input = numbers.AddNumber("exp", &CheatMenu::ChangeExp);
  menu.player_stat_point_input = numbers.AddNumber("stat_points", &CheatMenu::ChangeStatPoints);
  menu.player_weapon_mastery_input = numbers.AddNumber("mastery", &CheatMenu::ChangeWeaponMastery);

  Column flags(menu, body, ui::kTopRight, 500);
  menu.no_reward_ads = flags.AddFlag("no_reward_ads", &CheatMenu::ToggleNoRewardAds);
  menu.no_cd = flags.AddFlag("no_cooldown", &CheatMenu::ToggleNoCD);
  menu.no_mana = flags.AddFlag("no_mana", &CheatMenu::ToggleNoMana);
  menu.visual_search = flags.AddFlag("search_range", &CheatMenu::ToggleVisualSearch);
  // Takes the fifth place on the right, level with the mastery row on the left.
  AddButton(body, "cheat_hide_ui", Words("cheats.hide_ui"), "button_blue", flags.NextPlace())
      .OnClick(&menu, &CheatMenu::ToggleHideUI);
}

}  // namespace

void BuildCheatPanel(PlayerCharacter& player) {
  const Hud& hud = player.world().Get<Hud>();
  const Window window = AddWindow(*hud.popups, "cheats", Words("cheats.title"), {1360, 760});
  window.object->SetActive(false);

  auto& menu = window.object->Add<CheatMenu>();
  menu.player = &player;
  menu.playerGoldManager = player.playerGoldManager;
  menu.weaponSlotUIManager = player.weaponSlotUIManager;
  menu.invisibleButtonOutside = &AddHudHider(player, hud);
  AddRows(menu, *window.body);

  const Button open = AddButton(*hud.below_banner, "cheat_open", Words("cheats.open"),
                                "button_grey", ui::At(ui::kTop, {0, -66}, {180, kThumb}));
  // Behind the reward popup, which opens in the same place.
  open.object().SetSiblingIndex(0);
  auto& opener = open.object().Add<CheatOpen>();
  opener.cheat_menu = window.object;
  open.OnClick(&opener, &CheatOpen::OpenCheat);
  window.close.OnClick(&opener, &CheatOpen::CloseCheat);
}

}  // namespace isles
