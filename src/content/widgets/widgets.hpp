#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "content/widgets/styles.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "game/analytics/interface_names.hpp"

// The pieces that every screen is made of. Each function adds a last child to `parent`:
//
//   const Window window = AddWindow(*hud.screens, "settings", Words("settings.title"), {900, 640});
//   window.close.OnClick(&opener, &SettingOpen::CloseSetting);
//   AddButton(*window.body, "policy", Words("settings.policy"), "button_blue", place)
//       .Track(ButtonName::setting_policy_select, ScreenName::setting)
//       .OnClick(&link, &PolicyLinkOpen::ButtonPress);
namespace isles::widgets {

// The least that a control should measure each way, for a thumb.
inline constexpr float kThumb = 96.0F;

// An empty rectangle.
Object& AddGroup(Object& parent, std::string name, const ui::Placement& place = ui::Stretched());
// A stretched picture that stops fingers: panel_wood, panel_dark_wood, panel_parchment,
// panel_inset, panel_inset_dark, plate, shade.
ui::Image& AddPanel(Object& parent, std::string_view sprite, const ui::Placement& place);
// A picture that fingers go through. It keeps its shape unless its sprite is nine-sliced.
ui::Image& AddPicture(Object& parent, std::string_view sprite,
                      const ui::Placement& place = ui::Stretched());
// Slowly turning rays, to go behind a prize.
void AddRays(Object& parent, const ui::Placement& place);

// One line, which shrinks to fit.
ui::Text& AddLabel(Object& parent, std::string name, std::string_view text, float size,
                   const ui::TextStyle& style, const ui::Placement& place = ui::Stretched(),
                   Vec2 alignment = ui::kCenter);
// Wrapped lines in ink, which shrink to fit.
ui::Text& AddParagraph(Object& parent, std::string name, std::string_view text,
                       const ui::Placement& place, Vec2 alignment = ui::kTopLeft);

// Reports each finger that lands on a control that has no click: a stick, a slider, a switch.
void TrackPresses(Object& control, ButtonName button, ScreenName screen);
// For a dialog that no one control always opens: reports it whenever it appears.
void TrackShowings(Object& dialog, PopupName popup, ScreenName screen, ShowSource source);

// A button that shrinks and darkens under the finger.
struct Button {
  ui::Button* control = nullptr;
  ui::Image* face = nullptr;
  // Whichever it has.
  ui::Text* label = nullptr;
  ui::Image* icon = nullptr;

  Object& object() const { return control->object(); }
  // Reports each click to analytics, and gives the control its name for play tests.
  const Button& Track(ButtonName button, ScreenName screen, PopupName opens_popup = PopupName::none,
                      ScreenName opens_screen = ScreenName::none) const;
  // Takes what `Handlers::Add` takes: (component, &Class::Method) or a function.
  template <typename... Handler>
  const Button& OnClick(Handler&&... handler) const {
    control->on_click.Add(std::forward<Handler>(handler)...);
    return *this;
  }
};

// A bare one, of any sprite, for the caller to fill.
Button AddPressable(Object& parent, std::string name, std::string_view sprite,
                    const ui::Placement& place);
// `sprite` is button_ and green, red, blue, gold, grey or wood. The icon goes left of the text.
Button AddButton(Object& parent, std::string name, std::string_view text, std::string_view sprite,
                 const ui::Placement& place, std::string_view icon = {});
// `sprite` is round_ and one of those colours or navy, or a square button_.
Button AddIconButton(Object& parent, std::string name, std::string_view icon,
                     std::string_view sprite, const ui::Placement& place);
// The round red one named "close".
Button AddCloseButton(Object& parent, const ui::Placement& place);
ui::Toggle& AddSwitch(Object& parent, std::string name, const ui::Placement& place);

// A tab that fills in the forms and index of the `SlidingTab` on it. Text or icon may be empty.
struct Tab {
  Button button;
  Object* normal = nullptr;
  Object* selected = nullptr;

  template <typename Kind>
  Kind& Become(int index) const {
    auto& tab = button.object().Add<Kind>();
    tab.selfObject = normal;
    tab.selectedObject = selected;
    tab.tab_index = index;
    return tab;
  }
};
// Its selected form is larger by `growth`, rightward and downward. `button.label` is that of the
// normal form.
Tab AddTab(Object& parent, std::string name, std::string_view text, std::string_view icon,
           const ui::Placement& place, Vec2 growth);

// A parchment in a wooden frame, with its title on a ribbon, in the middle of the room below the
// banner. It swells into view whenever it is shown.
struct Window {
  static constexpr Vec2 kLargest{1760.0F, 900.0F};
  // What the frame takes from the size, leaving the body.
  static constexpr Vec2 kFrame{112.0F, 136.0F};

  // Covers `parent`; the one to show and hide.
  Object* object = nullptr;
  Object* body = nullptr;
  ui::Text* title = nullptr;
  Button close;
};
Window AddWindow(Object& parent, std::string name, std::string_view title, Vec2 size);
// A window over another: it dims and blocks what is behind it, and is hidden at first.
Window AddDialog(Object& parent, std::string name, std::string_view title, Vec2 size);

struct Bar {
  ui::Slider* slider = nullptr;
  ui::Image* fill = nullptr;
  // Over its middle; empty at first.
  ui::Text* label = nullptr;
};
// `sprite` is bar_ and red, blue, green or gold, and `back` the groove that it fills. Fingers go
// through it.
Bar AddBar(Object& parent, std::string name, std::string_view sprite, const ui::Placement& place,
           std::string_view back = "bar_back");

// An icon, such as icon_coin or icon_ad, and a number, centred together.
struct PriceTag {
  Object* object = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* label = nullptr;
  ui::RowLayout* row = nullptr;
};
PriceTag AddPriceTag(Object& parent, std::string_view icon, std::string_view text,
                     const ui::Placement& place);

// Fills a bare button, about 420 wide, with what it does and what that costs.
PriceTag CaptionWithPrice(const Button& button, std::string_view text, std::string_view icon,
                          std::string_view price);

// A sunken panel in which cells scroll. Add them to `grid`'s object, and set the height of the
// view's content.
struct ScrollGrid {
  ui::ScrollView* view = nullptr;
  ui::GridLayout* grid = nullptr;
};
ScrollGrid AddScrollGrid(Object& parent, std::string name, const ui::Placement& place, int columns,
                         Vec2 cell_size, Vec2 spacing, float top_spacing);

}  // namespace isles::widgets
