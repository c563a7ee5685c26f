/*
 * Lays out the game's screen canvas and records its parts in the world's `Hud`, which other
 * builders then read. `BuildHud` creates the layers from back to front, so the order of its calls
 * is also the order in which they cover one another. The steps share the one `Hud` and lean on
 * earlier ones: `hud.controls` must exist before any control is added, and `AddBackdrop` needs the
 * `hud.gold` that `AddStatus` sets.
 */
#include "content/hud/hud.hpp"

#include "content/hud/hud_parts.hpp"
#include "content/loading/shared_variables.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/hud/ui_weapon_mastery.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "tavrin/events/game_event_listener.hpp"
#include "tavrin/ui/ui_safe_area.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr Color kBackdropColor = Rgb(0x081426, 0.62F);

// Clears the HUD from view, without stopping it, while its own object is shown.
class Veil final : public Component {
 public:
  explicit Veil(ui::CanvasGroup& hud) : hud_(&hud) {}

 private:
  void OnEnable() override { hud_->alpha = 0.0F; }
  void OnDisable() override {
    // A group that is already gone is passed over, since the reference is tested before the write.
    if (hud_) hud_->alpha = 1.0F;
  }

  Ref<ui::CanvasGroup> hud_;
};

// Returns the amount's label, whose parent is the plate.
ui::Text& AddGoldPlate(Object& parent, Vec2 centre) {
  Object& plate = AddPicture(parent, "plate", ui::At(ui::kTopLeft, centre, {270, 62})).object();
  AddPicture(plate, "icon_coin", ui::At(ui::kMiddleLeft, {22, 0}, Vec2(76)));
  // `AddBackdrop` gets from this label back to the plate through `parent()`, so nothing may be put
  // between the two.
  return AddLabel(plate, "gold", "0", kBodyText, kGold, ui::Stretched(62, 4, 20, 2));
}

// The controls' layer has dealt with the notches already.
Object& AddLayerBelowBanner(Object& controls) {
  Object& layer = AddGroup(controls, "below_banner");
  auto& banner_size = layer.world().Get<SharedVariables>().bannerSize;
  auto& area = layer.Add<tavrin::UISafeArea>();
  // This layer lies inside the controls, so conforming to the sides here as well would inset it a
  // second time. Only the banner at the top is left for it to deal with.
  area.conformX = area.conformY = area.bannerBottom = false;
  area.bannerTop = true;
  area.bannerSize = &banner_size;
  // The area holds the address of the size to read it, and listens so as to lay itself out again
  // when the size changes.
  tavrin::Listen(layer, banner_size).Add(&area, &tavrin::UISafeArea::OnBannerSizeChanged);
  return layer;
}

void AddBackdrop(Hud& hud) {
  ui::Image& shade = ui::AddImage(*hud.canvas, "backdrop", "");
  shade.color = kBackdropColor;
  hud.backdrop = &shade.object().Add<BlackImageClick>();
  // The veil sits on the shade but fades the controls, so showing or hiding the backdrop is enough
  // to switch the two. Alpha is used because deactivating the controls would also stop the
  // components on them.
  shade.object().Add<Veil>(hud.controls->Add<ui::CanvasGroup>());

  // The shade covers the whole screen; the plate keeps clear of notches as the corners do.
  Object& corners = AddGroup(shade.object(), "safe_area");
  corners.Add<tavrin::UISafeArea>().bannerBottom = false;
  ui::Text& amount = AddGoldPlate(corners, {200, -60});
  Object& plate = *amount.object().parent();
  // The gold plate in the status corner is unseen while the backdrop is up, so this second plate
  // stands in for it. It refers to `hud.gold`, which would still be null if `AddStatus` had not
  // run.
  hud.gold_popup = &plate.Add<UI_Gold_Popup>();
  hud.gold_popup->gold_text = &amount;
  hud.gold_popup->ui_gold = hud.gold;
  hud.backdrop->gold_popup = &plate;
  plate.SetActive(false);
}

}  // namespace

void AddStatus(Hud& hud) {
  Object& status = AddGroup(*hud.controls, "status", ui::Docked(ui::kTopLeft, {0, 0}, {620, 240}));
  // Lets the positions below be written with y growing downwards: `at(392, 54, size)` gives a
  // centre of {392, -54} from the top left corner.
  const auto at = [](float x, float y, Vec2 size) { return ui::At(ui::kTopLeft, {x, -y}, size); };
  hud.health = AddBar(status, "health", "bar_red", at(392, 54, {420, 54}));
  hud.mana = AddBar(status, "mana", "bar_blue", at(376, 103, {380, 46}));
  const Bar exp = AddBar(status, "exp", "bar_green", at(346, 140, {340, 30}));
  // The icons come after the bars so that they lie over the bars' right ends: the health bar ends
  // at x 602, and the heart spans 559 to 621.
  AddPicture(status, "icon_heart", at(590, 54, Vec2(62)));
  AddPicture(status, "icon_mana", at(556, 105, Vec2(54)));
  AddPicture(status, "icon_exp", at(510, 142, Vec2(42)));

  Object& portrait = AddPicture(status, "round_blue", at(112, 104, Vec2(180))).object();
  AddPicture(portrait, "portrait_player", ui::Stretched(20));
  // A negative inset grows the picture past its parent: in the 180 wide circle the portrait is 140
  // wide and the rim 188.
  AddPicture(portrait, "portrait_rim", ui::Stretched(-4));
  Object& badge = AddPicture(status, "badge", at(56, 178, Vec2(88))).object();
  hud.level = &status.Add<UI_LevelAndEXP>();
  hud.level->exp_bar = exp.slider;
  hud.level->level_text = &AddLabel(badge, "level", "1", kBodyText, kLight, ui::Stretched(17));

  hud.gold = &status.Add<UI_Gold>();
  hud.gold->gold_text = &AddGoldPlate(status, {322, -196});
  hud.quest_place =
      &AddGroup(*hud.controls, "quest", ui::Docked(ui::kTopLeft, {0, -244}, {600, 170}));
}

void AddHotbar(Hud& hud) {
  // The two arrays run in step with `hud.weapon_slots`: one index gives a slot its name for
  // tracking and its icon.
  constexpr std::array kNames{ButtonName::weapon_1, ButtonName::weapon_2, ButtonName::weapon_3};
  constexpr std::array kKinds{"icon_melee", "icon_sword", "icon_fruit"};
  hud.weapons = &AddGroup(*hud.controls, "weapons", ui::Docked(ui::kBottom, {20, 14}, {420, 200}));
  Object& board =
      AddPicture(*hud.weapons, "panel_wood", ui::Docked(ui::kBottom, {0, 0}, {440, 156})).object();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    WeaponSlotParts& slot = hud.weapon_slots[i];
    // The index is cast before the 1 is taken off, as an unsigned 0 minus 1 would wrap round to a
    // huge number. The three centres are -128, 0 and 128.
    const Vec2 centre{(static_cast<float>(i) - 1) * 128, 3};
    slot.place = &AddPicture(board, "panel_inset_dark", ui::Centered(centre, Vec2(120))).object();
    // A dark copy of the icon lies on the place itself, behind the button, so the slot still shows
    // its kind of weapon when the button is hidden.
    AddPicture(*slot.place, kKinds[i], ui::Stretched(22)).color = Rgb(0x000000, 0.4F);
    slot.button = AddPressable(*slot.place, "weapon", "frame_rare", ui::Stretched(-2));
    slot.button.Track(kNames[i], ScreenName::player_hud);
    slot.button.icon = &AddPicture(slot.button.object(), kKinds[i], ui::Stretched(10));
    // A child of the button, so it vanishes with the button whatever its own state.
    slot.selected = &AddPicture(slot.button.object(), "selection", ui::Stretched(-14)).object();
    slot.selected->SetActive(false);
  }
  const Bar bar =
      AddBar(*hud.weapons, "mastery", "bar_gold", ui::At(ui::kTop, {0, -26}, {340, 42}));
  hud.mastery = &bar.slider->object().Add<UI_WeaponMastery>();
  hud.mastery->weapon_mastery_bar = bar.slider;
  hud.mastery->text = bar.label;
}

void BuildHud(World& world) {
  Hud& hud = world.Get<Hud>();
  hud.canvas = &ui::MakeScreenCanvas(world.AddRoot("hud")).object();
  hud.markers = &AddGroup(*hud.canvas, "markers");
  hud.controls = &AddGroup(*hud.canvas, "controls");
  // The corners lie beside the banner, so only notches matter to them.
  hud.controls->Add<tavrin::UISafeArea>().bannerBottom = false;
  // Comes first among the controls, so the stick's zone lies behind those added after it.
  AddMoveStick(hud);
  AddStatus(hud);
  AddMenuTab(hud);
  AddHotbar(hud);
  AddActionButtons(hud);
  AddBoatControls(hud);
  hud.below_banner = &AddLayerBelowBanner(*hud.controls);
  AddBackdrop(hud);
  hud.screens = &AddGroup(*hud.canvas, "screens");
  hud.popups = &AddGroup(*hud.canvas, "popups");
  hud.tutorial = &AddGroup(*hud.canvas, "tutorial");
}

}  // namespace isles
