/*
 * Builds the panel that describes the selected item, with its action button, and the dialog that
 * asks before a fruit is eaten. The texts and pictures start blank or with placeholders;
 * `InformationItemUI`, `ItemUIInteractButton` and `ConfirmEatFruit` receive pointers to them. Each
 * builder then hands its component to `inventory.screen`, so the screen has to exist before either
 * of them runs.
 */
#include "content/inventory/inventory_parts.hpp"
#include "engine/scene/world.hpp"
#include "game/inventory/information_item_ui.hpp"
#include "game/inventory/item_ui_interact_button.hpp"
#include "game/inventory/player_inventory_screen.hpp"

namespace isles::inventory_parts {
namespace {

using namespace widgets;  // NOLINT(google-build-using-namespace)

// From the panel's top left corner, downward.
ui::Placement Below(float x, float y, Vec2 size) { return ui::Docked(ui::kTopLeft, {x, -y}, size); }

// Frame and icon on the left, texts on the right. The icon is a child of the frame and inset by
// 12, so it measures 132 - 24 = 108. The texts start at 18 + 132 + 16 = 166.
void AddHeading(Object& panel, InformationItemUI& information) {
  information.item_frame_image = &AddPicture(panel, "frame_common", Below(18, 16, Vec2(132)));
  information.item_icon_image =
      &AddPicture(information.item_frame_image->object(), "icon_bag", ui::Stretched(12));
  information.item_name =
      &AddLabel(panel, "name", "", kLargeText, kGold, Below(166, 16, {316, 52}), ui::kMiddleLeft);
  // Aligned to the top, like the rarity label at the same height, so that the two share their
  // first line however many lines the header has.
  information.detail_top =
      &AddLabel(panel, "header", "", kSmallText, kLight, Below(166, 78, {316, 70}), ui::kTopLeft);
  // It follows the three characters that every header starts with.
  information.rarity = &AddLabel(panel, "rarity", "", kSmallText, kLight,
                                 Below(166 + 3 * kSmallText, 78, {240, 34}), ui::kTopLeft);
}

// Fills the rows that `information.skill_rows` already holds and adds none. Rows are 40 high, so
// the 120 of the group it is given has room for three, at 0, 40 and 80.
void AddSkillRows(Object& parent, InformationItemUI& information) {
  constexpr Vec2 kRow{300.0F, 40.0F};
  information.normalPreset = kLight;
  information.greyPreset = kGrey;
  float y = 0.0F;
  for (InformationItemUI::SkillRow& row : information.skill_rows) {
    Object& line = AddGroup(parent, "skill", Below(0, y, kRow));
    auto& layout = line.Add<ui::RowLayout>();
    layout.alignment = ui::kMiddleLeft;
    // The layout starts switched off, and both labels of a row are created at the same spot. They
    // would overlap if they had texts before something arranges them.
    layout.SetEnabled(false);
    row.horizontalLayoutGroup = &layout;
    const auto add_label = [&](std::string name, float size, const ui::TextStyle& style) {
      return &ui::AddText(line, std::move(name), "", size, style, Below(0, 0, {150, kRow.y}))
                  .SetAlignment(ui::kMiddleLeft);
    };
    row.skill = add_label("name", kSmallText, kLight);
    row.skill_req = add_label("needs", 26.0F, kBad);
    y += kRow.y;
  }
}

}  // namespace

// The panel and its action button are both created inactive, and each has to be shown separately.
// The panel fills `parent`, so it moves along when the parent is moved.
void AddInformation(Object& parent, Inventory& inventory) {
  Object& panel = AddPanel(parent, "panel_dark_wood", ui::Stretched()).object();
  panel.name = "information";
  panel.SetActive(false);
  auto& information = panel.Add<InformationItemUI>();
  AddHeading(panel, information);

  // The skill rows and the cosmetic description use this same rectangle, so only one of them can
  // be readable at a time. It ends at 156 + 120 = 276, within the panel's height of 300.
  const ui::Placement details = Below(32, 156, {286, 120});
  information.all_skill_content = &AddGroup(panel, "skills", details);
  AddSkillRows(*information.all_skill_content, information);
  information.cosmetic_detail_text = &AddParagraph(panel, "detail", "", details, ui::kMiddleLeft);
  information.cosmetic_detail_text->SetStyle(kLight).SetFontSize(kSmallText);
  information.cosmetic_detail = &information.cosmetic_detail_text->object();

  // Beside the panel rather than in it: a selection shows and hides it on its own, so that it
  // outlasts the panel while a fruit is being asked about.
  inventory.action_button = AddButton(parent, "action", " ", "button_green",
                                      ui::At(ui::kBottomRight, {-98, 74}, {164, 104}));
  inventory.action_button.object().SetActive(false);
  auto& action = inventory.action_button.object().Add<ItemUIInteractButton>();
  // The button's own label is handed over, so the action can change its words to suit the
  // selection.
  action.button_text = inventory.action_button.label;
  auto& channels = parent.world().Get<AnalyticsChannels>();
  action.event_accessory = &channels.accessories_equipped;
  action.event_skin = &channels.skin_choice;
  inventory.action_button.Track(ButtonName::inventory_detail_equip, ScreenName::inventory_detail)
      .OnClick(&action, &ItemUIInteractButton::Press);

  inventory.screen->item_information = &information;
  inventory.screen->item_btn = &action;
}

// `inventory` is const, but the screen it points to is not: the dialog is stored there. The screen
// and the bag have to be set before the call.
void AddFruitConfirmation(Object& popups, const Inventory& inventory, Object& doll) {
  const Window window =
      AddDialog(popups, "confirm_eat_fruit", Words("inventory.fruit_title"), {980, 700});
  auto& confirm = window.object->Add<ConfirmEatFruit>();
  confirm.doll = &doll;
  confirm.playerBag = inventory.bag;
  inventory.screen->confirmEatFruit = &confirm;
  TrackShowings(*window.object, PopupName::fruit_confirm, ScreenName::confirm_eat_fruit,
                ShowSource::player_click);

  Object& body = *window.body;
  // The rays come before the icon and share its centre, so they form a halo of 340 around a
  // picture of 210.
  AddRays(body, ui::At(ui::kTop, {0, -130}, Vec2(340)));
  confirm.item_icon = &AddPicture(body, "icon_fruit", ui::At(ui::kTop, {0, -130}, Vec2(210)));
  confirm.item_name =
      &AddLabel(body, "question", "", kTitleText, kLight, ui::At(ui::kTop, {0, -286}, {800, 70}));
  AddParagraph(body, "warning", Words("inventory.fruit_warning"),
               ui::At(ui::kTop, {0, -376}, {780, 90}), ui::kCenter);

  // With a width of 300 and centres at -190 and 190, the two answers are 80 apart.
  const auto answer = [](float x) { return ui::At(ui::kBottom, {x, 64}, {300, 112}); };
  AddButton(body, "no", Words("inventory.no"), "button_red", answer(-190))
      .Track(ButtonName::fruit_confirm_no, ScreenName::confirm_eat_fruit)
      .OnClick(&confirm, &ConfirmEatFruit::NoBtn);
  AddButton(body, "yes", Words("inventory.yes"), "button_green", answer(190))
      .Track(ButtonName::fruit_confirm_yes, ScreenName::confirm_eat_fruit)
      .OnClick(&confirm, &ConfirmEatFruit::YesBtn);
  // Closing the window counts as a "no", so each of the dialog's three buttons leads to one of the
  // two answers.
  window.close.OnClick(&confirm, &ConfirmEatFruit::NoBtn);
}

}  // namespace isles::inventory_parts
