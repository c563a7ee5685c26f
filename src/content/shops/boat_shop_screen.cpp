/*
 * Builds the boat seller's counter from the shop's data. AddBoatShop makes the window, the list, a
 * row for each entry and then the panel for the chosen boat; the list must come before the rows,
 * because AddBoat hangs them on the layout that AddShopList stores in the shop. A press on a row
 * goes to its slot, while buying and closing go to the shop itself.
 */
#include "content/shops/shop_builders.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/shops/boat_shop.hpp"

namespace isles {
namespace {

using namespace widgets;

void AddBoat(ShopContext& context, ShopBoatItemManager& shop, const DataNode& data, int order) {
  data.AllowOnly({"item", "ads"});
  const auto id = data["item"].As<std::string>();
  const Button row = AddPressable(shop.list.layout->object(), id, "panel_parchment",
                                  ui::Centered({0, 0}, {kCounterRowWidth, shop.list.row_height}));
  auto& slot = row.object().Add<ShopBoatItemSlot>();
  slot.shopBoatItemManager = &shop;
  slot.item_boat = &context.stock.Take<ItemBoat>(data["item"]);
  slot.boat_spawner_item_order = order;
  // Without ads in the data the count is 0 and the row is priced in coins; with a count of 3, say,
  // it gets the ad icon instead.
  slot.reward_ads = data["ads"].Or(0);
  slot.is_ads_price = slot.reward_ads > 0;
  DressRow(row, slot, slot.is_ads_price ? "icon_ad" : "icon_coin");
  AddLabel(row.object(), "detail", Words("shops." + id), kSmallText, kFaintInk, kRowSmallPrint,
           ui::kMiddleLeft);
  row.Track(ButtonName::boat_shop_item_select, ScreenName::boat_shop)
      .OnClick(&slot, &ShopBoatItemSlot::ShopSlotPress);
}

}  // namespace

ShopBoatItemManager& AddBoatShop(ShopContext& context, const DataNode& data) {
  const Window window =
      AddWindow(*context.hud.screens, "boat_shop", Words("shops.boat_seller"), {1308, 760});
  window.object->SetActive(false);
  auto& shop = window.object->Add<ShopBoatItemManager>();
  shop.playerGoldManager = context.bag.playerGoldManager;
  shop.blackImg = context.hud.backdrop;
  window.close.OnClick(&shop, &ShopBoatItemManager::TurnOff);

  AddShopList(*window.body, ui::Docked(ui::kMiddleLeft, {0, 0}, kCounterListSize), shop.list, 1,
              kCounterRowWidth);
  int boats = 0;
  // Three boats get the orders 0, 1 and 2 and leave the counter at 3, the number of rows the
  // content is then sized for.
  for (const DataNode& boat : data.Items()) AddBoat(context, shop, boat, boats++);
  shop.list.ResizeContentRect(boats);

  const CounterPanel panel = AddCounterPanel(*window.body, "boat_seller", 340);
  auto& information = panel.object->Add<ShopBoatInformation>();
  information.heading = panel.heading;
  information.buyButtonText = panel.price_fitter;
  information.gold_coin_icon = &panel.price.icon->object();
  information.ads_object =
      &AddPicture(*panel.price.object, "icon_ad", panel.price.icon->rect().placement()).object();
  // The icon was added after the price text, so it is moved to the front to stand where the coin
  // does.
  information.ads_object->SetSiblingIndex(0);
  shop.shopBoatInformation = &information;
  panel.buy.OnClick(&shop, &ShopBoatItemManager::BuySelectedItem);
  return shop;
}

}  // namespace isles
