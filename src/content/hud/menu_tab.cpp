/*
 * Builds the menu in the top right corner as two planks, a big one with five buttons and a small
 * one with the character button alone. A `Form` makes one plank and places its buttons from left
 * to right as they are added. Both planks then go to a `SizeTabCollapseButton`, and the handles of
 * both call its `PressButton`.
 */
#include "content/hud/hud.hpp"
#include "content/hud/hud_parts.hpp"
#include "game/hud/size_tab_collapse_button.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr float kPitch = 108.0F;
constexpr float kHandleWidth = 76.0F;
constexpr float kHeight = 140.0F;

// A plank that runs off the right edge, with room for `buttons` after its handle.
struct Form {
  Form(Object& tab, std::string name, int buttons, std::string_view arrow) {
    // The width is fixed here, so `buttons` must equal the number of `Add` calls that follow. Five
    // buttons give 76 + 540 + 8 = 624, and one gives 192.
    const Vec2 size{kHandleWidth + kPitch * static_cast<float>(buttons) + 8, kHeight};
    rect = &ui::AddRect(tab, std::move(name), ui::Docked(ui::kTopRight, {0, 0}, size));
    // The right inset of -40 carries the wood past the screen's edge, so its right end is out of
    // sight.
    AddPanel(rect->object(), "panel_wood", ui::Stretched(0, 0, -40, 0));
    handle =
        AddPressable(rect->object(), "collapse", arrow, ui::At(ui::kMiddleLeft, {42, 2}, Vec2(80)));
    handle.face->hit_margin = 20.0F;
  }

  Button Add(std::string_view icon, std::string_view words, ButtonName name, PopupName popup,
             ScreenName screen) {
    // Uses the count and then raises it, so each call moves one pitch on: the first centre is at
    // 76 + 54 = 130, the second at 238.
    const Vec2 centre{kHandleWidth + kPitch * (count++ + 0.5F), 6};
    Button button = AddPressable(rect->object(), std::string(NameOf(name)), icon,
                                 ui::At(ui::kMiddleLeft, centre, Vec2(kPitch - 4)));
    button.label = &AddLabel(button.object(), "label", Words(words), kSmallText, kLight,
                             ui::At(ui::kBottom, {0, 6}, {kPitch, 40}));
    return button.Track(name, ScreenName::player_hud, popup, screen);
  }

  Button AddCharacter() {
    return Add("icon_bag", "hud.character", ButtonName::character, PopupName::character_inventory,
               ScreenName::inventory);
  }

  ui::RectTransform* rect;
  Button handle;
  float count = 0.0F;
};

}  // namespace

void AddMenuTab(Hud& hud) {
  Object& corner = AddGroup(*hud.controls, "menu", ui::At(ui::kTopRight, {0, -10}, {0, 0}));
  Form big(corner, "big", 5, "icon_right");
  hud.character_button = big.AddCharacter();
  hud.wardrobe_button = big.Add("icon_hat", "hud.wardrobe", ButtonName::cosmetic,
                                PopupName::cosmetic_inventory, ScreenName::cosmetic_inventory);
  hud.shop_button = big.Add("icon_shop", "hud.shop", ButtonName::shop, PopupName::cosmetic_shop,
                            ScreenName::gem_shop);
  hud.map_button =
      big.Add("icon_map", "hud.map", ButtonName::map, PopupName::map_popup, ScreenName::map);
  hud.settings_button = big.Add("icon_settings", "hud.settings", ButtonName::setting,
                                PopupName::setting_popup, ScreenName::setting);
  Form small(corner, "small", 1, "icon_left");
  hud.small_character_button = small.AddCharacter();

  auto& tab = corner.Add<SizeTabCollapseButton>();
  // The forms are locals and end with this function; the tab keeps pointers to the objects they
  // made, not to the forms.
  tab.maximumTab = big.rect;
  tab.minimumTab = small.rect;
  tab.max_collapseButton_Image = big.handle.face;
  tab.min_collapseButton_Image = small.handle.face;
  tab.in_button = big.handle.face->sprite;
  tab.out_button = small.handle.face->sprite;
  for (const Form* form : {&big, &small}) {
    form->handle.OnClick(&tab, &SizeTabCollapseButton::PressButton);
  }
  hud.menu_tab = &tab;
}

}  // namespace isles
