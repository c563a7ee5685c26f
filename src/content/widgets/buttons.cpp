/*
 * Builds the controls that a finger presses or switches, and ties them to analytics. AddPressable
 * gives an object its face, its click effect and its ui::Button; AddButton, AddIconButton and
 * AddCloseButton build on that, while AddTab puts the same effect on a holder with two forms. The
 * structs returned only hold pointers into the scene, so copying one does not copy the control.
 * Reports go through a TrackDesign component on the object itself, set off by a click, a press or
 * a showing.
 */
#include "content/widgets/widgets.hpp"
#include "game/analytics/track_design.hpp"
#include "game/hud/hud_details.hpp"
#include "game/hud/press_effects.hpp"

namespace isles::widgets {
namespace {

constexpr Color kPressedColor{0.75F, 0.75F, 0.75F, 1.0F};
constexpr float kPressSeconds = 0.09F;
// How far a control's edge moves under the finger, whatever its size.
constexpr float kPressDepth = 7.0F;

// Sits on the same object as the TrackDesign that it sets off. It logs as the finger lands,
// without waiting for a click, and answers false to WantsPresses because it only listens.
class PressTracker final : public Component, public ui::PointerHandler {
 public:
  explicit PressTracker(TrackDesign& track) : track_(track) {}

  void OnPointerDown(const ui::PointerEvent& /*event*/) override { track_.LogEventTrack(); }
  bool WantsPresses() const override { return false; }

 private:
  TrackDesign& track_;
};

class ShowTracker final : public Component {
 public:
  explicit ShowTracker(TrackDesign& track) : track_(track) {}

 private:
  void OnEnable() override { track_.LogEventTrack(); }

  TrackDesign& track_;
};

Button MakePressable(Object& object, ui::Image& face) {
  auto& effect = object.Add<ButtonSmallerBiggerClickEffectEventSystem>();
  effect.images = {&face};
  effect.target_color = kPressedColor;
  effect.duration = kPressSeconds;
  // Both edges move by 7, so 14 comes off the width: a control 280 wide shrinks by 14 / 280 =
  // 0.05. Widths below kThumb count as 96, which keeps the share under 0.15 and rules out a
  // division by zero. The width is read once, here, so the rectangle must have its size before
  // this call.
  effect.minus_scale = 2 * kPressDepth / glm::max(object.Get<ui::RectTransform>().width(), kThumb);
  return {&object.Add<ui::Button>(), &face};
}

// Fills `face` with an icon, a text, or the one left of the other.
Button Caption(Button button, Object& face, std::string_view text, std::string_view icon) {
  // A face 100 high gets an icon of 74; from a height of about 106 the icon stays at 78.
  const float icon_size = glm::min(face.Get<ui::RectTransform>().height() * 0.74F, 78.0F);
  float indent = 18.0F;
  if (!icon.empty()) {
    const Vec2 anchor = text.empty() ? ui::kCenter : ui::kMiddleLeft;
    // An icon alone is centred. Beside a text, one of 74 has its centre at 18 + 37 = 55, and the
    // label then starts at 18 + 74 = 92, where the icon ends.
    const float x = text.empty() ? 0.0F : indent + icon_size / 2;
    button.icon = &AddPicture(face, icon, ui::At(anchor, {x, 4}, Vec2(icon_size)));
    indent += icon_size;
  }
  if (!text.empty()) {
    button.label =
        &AddLabel(face, "label", text, kLargeText, kLight, ui::Stretched(indent, 18, 18, 6));
  }
  return button;
}

}  // namespace

void TrackPresses(Object& control, ButtonName button, ScreenName screen) {
  // The inner Add runs first, as its result is the argument of the outer one; the tracker keeps
  // that reference, so both must live on the same control.
  control.Add<PressTracker>(control.Add<TrackDesign>(button, screen));
}

void TrackShowings(Object& dialog, PopupName popup, ScreenName screen, ShowSource source) {
  auto& track = dialog.Add<TrackDesign>();
  track.press_popup_show = popup;
  track.press_screen_show = screen;
  track.show_source = source;
  // Added last, so that its first OnEnable finds the fields above already filled.
  dialog.Add<ShowTracker>(track);
}

// Const because it changes the scene object and not this handle. Call it once for a button: each
// call adds another TrackDesign and another click handler, so a second would report each click
// twice. It needs a `control`, which a default Button lacks.
const Button& Button::Track(ButtonName button, ScreenName screen, PopupName opens_popup,
                            ScreenName opens_screen) const {
  auto& track = object().Add<TrackDesign>(button, screen);
  track.press_popup_show = opens_popup;
  track.press_screen_show = opens_screen;
  return OnClick(&track, &TrackDesign::LogEventTrack);
}

Button AddPressable(Object& parent, std::string name, std::string_view sprite,
                    const ui::Placement& place) {
  ui::Image& face = ui::AddImage(parent, std::move(name), sprite, place);
  return MakePressable(face.object(), face);
}

Button AddButton(Object& parent, std::string name, std::string_view text, std::string_view sprite,
                 const ui::Placement& place, std::string_view icon) {
  const Button button = AddPressable(parent, std::move(name), sprite, place);
  return Caption(button, button.object(), text, icon);
}

// The positions suit a button 420 wide: the text spans 35 to 145 from the left, and the price 149
// to 399. `button` is const, so its own `label` is not set; the text can't be reached through it.
PriceTag CaptionWithPrice(const Button& button, std::string_view text, std::string_view icon,
                          std::string_view price) {
  AddLabel(button.object(), "label", text, kLargeText, kLight,
           ui::At(ui::kMiddleLeft, {90, 6}, {110, 60}));
  return AddPriceTag(button.object(), icon, price, ui::At(ui::kMiddleRight, {-146, 6}, {250, 62}));
}

Button AddIconButton(Object& parent, std::string name, std::string_view icon,
                     std::string_view sprite, const ui::Placement& place) {
  Button button = AddPressable(parent, std::move(name), sprite, place);
  const Vec2 size = button.face->rect().size() * 0.64F;
  button.icon = &AddPicture(button.object(), icon, ui::Centered({0, 1}, size));
  return button;
}

Button AddCloseButton(Object& parent, const ui::Placement& place) {
  const Button close = AddIconButton(parent, "close", "icon_cross", "round_red", place);
  close.face->hit_margin = 12.0F;
  return close;
}

// Lays two complete pictures of the switch over each other, one for off and one for on, and hands
// them to the toggle as its marks. The pictures let fingers through, so the HitArea on the group
// is what catches them.
ui::Toggle& AddSwitch(Object& parent, std::string name, const ui::Placement& place) {
  Object& object = AddGroup(parent, std::move(name), place);
  object.Add<ui::HitArea>().hit_margin = 16.0F;
  const float height = object.Get<ui::RectTransform>().height();
  const auto add_state = [&](std::string_view sprite, Vec2 side) {
    ui::Image& groove = AddPicture(object, sprite);
    groove.border_scale = height / groove.sprite->size.y;
    // The knob's centre lies half a height in from its end: `side.x` is 0 on the left, giving
    // +0.5, and 1 on the right, giving -0.5. At a height of 60 that is 30 inward, with a knob 72
    // across.
    AddPicture(groove.object(), "knob",
               ui::At(side, {(0.5F - side.x) * height, -2}, Vec2(height * 1.2F)));
    return &groove.object();
  };
  Object* off = add_state("switch_off", ui::kMiddleLeft);
  Object* on = add_state("switch_on", ui::kMiddleRight);
  auto& toggle = object.Add<ui::Toggle>();
  toggle.off_mark = off;
  toggle.on_mark = on;
  return toggle;
}

Tab AddTab(Object& parent, std::string name, std::string_view text, std::string_view icon,
           const ui::Placement& place, Vec2 growth) {
  Object& holder = AddGroup(parent, std::move(name), place);
  // Made first, so that it lies behind both forms. It reaches past the selected form, not the
  // normal one: with a growth of {20, 14} it extends 26 to the right and 16 below.
  ui::Image& glow =
      AddPicture(holder, "selection", ui::Stretched(-6, -growth.y - 2, -growth.x - 6, -6));
  glow.object().SetActive(false);
  ui::Image& normal = AddPanel(holder, "tab", ui::Stretched());
  Object& selected =
      AddPanel(holder, "tab_selected", ui::Stretched(0, -growth.y, -growth.x, 0)).object();
  // The selected form gets its own copy of the text and icon. The Button returned here is dropped,
  // so later changes through `button.label` or `button.icon` reach the normal form only.
  Caption({}, selected, text, icon);
  selected.SetActive(false);
  selected.Add<DisableTabEffect>().tab_effect = &glow.object();
  return {Caption(MakePressable(holder, normal), normal.object(), text, icon), &normal.object(),
          &selected};
}

}  // namespace isles::widgets
