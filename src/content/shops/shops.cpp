/*
 * Builds the three shops and puts their sellers on the islands. One context carries the HUD, the
 * bag, the new-item popup and the stock through the three builders; the finished shops are then
 * handed to those that open or use them. The HUD, the inventory, the item catalogue and the
 * islands must be in the world before this runs.
 */
#include "content/shops/shops.hpp"

#include "content/inventory/inventory.hpp"
#include "content/shops/shop_builders.hpp"
#include "content/world/islands.hpp"
#include "content/world/townsfolk.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/world.hpp"
#include "game/analytics/track_design.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/player/player_character.hpp"
#include "game/shops/boat_shop.hpp"
#include "game/shops/sellers.hpp"

namespace isles {
namespace {

using namespace widgets;

NewItemConfirmUI& AddNewItemPopup(const Hud& hud) {
  const Window window = AddDialog(*hud.popups, "new_item", Words("shops.new_item"), {760, 720});
  Object& body = *window.body;
  auto& popup = window.object->Add<NewItemConfirmUI>();
  TrackShowings(*window.object, PopupName::confirm_new_item, ScreenName::none,
                ShowSource::auto_show);
  AddRays(body, ui::At(ui::kTop, {0, -200}, Vec2(560)));
  popup.heading.item_icon = &AddPicture(body, "icon_coin", ui::At(ui::kTop, {0, -200}, Vec2(310)));
  popup.heading.item_name =
      &AddLabel(body, "name", "", kTitleText, kLight, ui::At(ui::kBottom, {0, 168}, {600, 70}));
  AddButton(body, "confirm", Words("shops.confirm"), "button_green",
            ui::At(ui::kBottom, {0, 60}, {340, 108}))
      .OnClick(&popup, &NewItemConfirmUI::ConfirmPress);
  // Closing does the same as confirming, so the popup offers no way to refuse the item.
  window.close.OnClick(&popup, &NewItemConfirmUI::ConfirmPress);
  return popup;
}

Object& AddSeller(const Island& island, const std::string& name, std::string_view icon,
                  PopupName popup, ScreenName screen) {
  Object& seller = AddTownsperson(island, name, name, icon, Words("shops." + name));
  auto& track = seller.Add<TrackDesign>(ButtonName::none, ScreenName::player_hud);
  track.press_popup_show = popup;
  track.press_screen_show = screen;
  return seller;
}

}  // namespace

void BuildShops(World& world, PlayerCharacter& player, BoatSpawner& boats) {
  const DataNode data = world.Get<Assets>().Data("data/shops.json");
  const Hud& hud = world.Get<Hud>();
  const Inventory& inventory = world.Get<Inventory>();
  // The stock is shared, so an id sold in one shop fails when another tries to sell it. The
  // context is local: builders may keep pointers to the objects it refers to, but not to the
  // context or its stock.
  ShopContext context{hud, *inventory.bag, AddNewItemPopup(hud), Stock(world.Get<ItemCatalogue>())};
  inventory.screen->shopManager = &AddItemShop(context, data["item_shop"]);
  inventory.screen->gemShopManager = &AddGemShop(context, data["gem_shop"]);
  player.gemShopManager = inventory.screen->gemShopManager;
  ShopBoatItemManager& boat_shop = AddBoatShop(context, data["boat_shop"]);
  boat_shop.boatSpawner = &boats;

  const Islands& islands = world.Get<Islands>();
  // Only the first island gets an item seller, and front() needs the list of islands not to be
  // empty.
  AddSeller(islands.all.front(), "item_seller", "icon_sword", PopupName::npc_item_shop,
            ScreenName::npc_shop_item)
      .Add<NPCItemSeller>()
      .shopItemManager = inventory.screen->shopManager;
  for (const Island& island : islands.all) {
    auto& seller = AddSeller(island, "boat_seller", "icon_boat", PopupName::npc_boat_shop,
                             ScreenName::boat_shop)
                       .Add<NPCBoatSeller>();
    seller.shopBoatItemManager = &boat_shop;
    // The sellers on all islands share one shop, so the place where a boat appears is kept with
    // each seller.
    seller.boat_spawn_location = &island.Place("boat_spawn");
  }
}

}  // namespace isles
