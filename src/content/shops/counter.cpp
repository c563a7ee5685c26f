/*
 * Builds the parts that the shop screens share: the scrolling list, the dressing of a row, and the
 * panel for the chosen item with the greeting that shares its spot. Names and prices start empty,
 * and pointers to them go to the slot or the panel, to be filled in later.
 */
#include "content/shops/shop_builders.hpp"
#include "game/hud/hud_details.hpp"

namespace isles {
namespace {

using namespace widgets;

// The greeting and the counter panel both take this place, so only one of them should be active at
// a time.
constexpr ui::Placement kPanelPlace = ui::Docked(ui::kMiddleRight, {0, 0}, {520, 624});

Object& AddGreeting(Object& body, const std::string& seller) {
  Object& greeting = AddGroup(body, "greeting", kPanelPlace);
  AddPicture(greeting, "bust_" + seller, ui::Docked(ui::kTop, {0, -20}, Vec2(440)));
  Object& card =
      AddPanel(greeting, "panel_parchment", ui::Docked(ui::kBottom, {0, 0}, {520, 190})).object();
  AddParagraph(card, "words", Words("shops." + seller + "_greeting"), ui::Stretched(30),
               ui::kCenter);
  return greeting;
}

}  // namespace

// The row height and spacings are read from the list, and the scroll view and grid are written
// back to it. Rows can be added only after this, since their builders use the stored layout as the
// parent.
Object& AddShopList(Object& parent, const ui::Placement& place, ShopList& list, int columns,
                    float cell_width) {
  const ScrollGrid grid =
      AddScrollGrid(parent, "list", place, columns, {cell_width, list.row_height},
                    {24.0F, list.between_item_spacing}, list.top_spacing);
  list.scroll = grid.view;
  list.layout = grid.grid;
  return grid.grid->object();
}

void DressRow(const Button& row, ShopSlot& slot, std::string_view currency) {
  Object& object = row.object();
  slot.rarity_bg = &AddPicture(object, "frame_common", ui::At(ui::kMiddleLeft, {64, 2}, Vec2(98)));
  slot.item_icon = &AddPicture(slot.rarity_bg->object(), "icon_coin", ui::Stretched(8));
  slot.item_name = &AddLabel(object, "name", "", kLargeText, kInk,
                             ui::Docked(ui::kTopLeft, {126, -10}, {270, 56}), ui::kMiddleLeft);
  const PriceTag price =
      AddPriceTag(object, currency, "", ui::Docked(ui::kTopRight, {-22, -12}, {200, 54}));
  price.row->alignment = ui::kMiddleRight;
  price.label->SetStyle(kGold);
  slot.item_price = price.label;
  slot.selected = &AddPicture(object, "selection", ui::Stretched(-6, -2, -6, -6)).object();
}

CounterPanel AddCounterPanel(Object& body, const std::string& seller, float picture_size) {
  Object& greeting = AddGreeting(body, seller);
  CounterPanel panel;
  panel.object = &AddPanel(body, "panel_dark_wood", kPanelPlace).object();
  Object& object = *panel.object;
  object.Add<StandIn>().stand_in = &greeting;
  object.SetActive(false);

  // Half the size is included so that the picture's top edge stays 88 below the panel's top, just
  // under the name: a size of 340 puts the centre at -258, and 210 puts it at -193.
  const Vec2 picture_centre{0, -88 - picture_size / 2};
  AddRays(object, ui::At(ui::kTop, picture_centre, Vec2(picture_size * 1.5F)));
  panel.heading.item_icon =
      &AddPicture(object, "icon_coin", ui::At(ui::kTop, picture_centre, Vec2(picture_size)));
  panel.heading.item_name =
      &AddLabel(object, "name", "", kTitleText, kLight, ui::At(ui::kTop, {0, -54}, {440, 68}));

  panel.buy = AddPressable(object, "buy", "button_green", ui::At(ui::kBottom, {0, 80}, {420, 108}));
  panel.price = CaptionWithPrice(panel.buy, Words("shops.buy"), "icon_coin", "");
  // The label stops fitting itself and gets a fixed width, as BuyButtonText is handed the text,
  // its row and its height to work with.
  panel.price.label->SetFit(ui::Text::Fit::kNone).rect().SetWidth(180);
  panel.price_fitter = &panel.buy.object().Add<BuyButtonText>();
  panel.price_fitter->text = panel.price.label;
  panel.price_fitter->horizontalLayoutGroup = panel.price.row;
  panel.price_fitter->text_size_y = panel.price.label->rect().height();
  return panel;
}

}  // namespace isles
