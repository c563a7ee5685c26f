/*
 * Flips a shop between open and closed from its seller, through one template that serves both
 * kinds of shop and logs the seller's event on opening alone.
 */
#include "game/shops/sellers.hpp"

#include "game/analytics/track_design.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/shops/boat_shop.hpp"
#include "game/shops/item_shop.hpp"

namespace isles {
namespace {

// Gives whether the shop is open now.
template <typename Shop>
bool Toggle(Shop& shop, const Object& seller) {
  if (shop.object().active_self()) {
    shop.TurnOff();
    return false;
  }
  shop.blackImg->TurnOnBlackImage(true);
  shop.object().SetActive(true);
  if (auto* track = seller.Find<TrackDesign>()) track->LogEventTrack();
  return true;
}

}  // namespace

void NPCItemSeller::InteractEventCallback() { Toggle(*shopItemManager, object()); }

void NPCBoatSeller::InteractEventCallback() {
  if (Toggle(*shopBoatItemManager, object())) {
    // Set on opening only, so the shop keeps the place of the seller who opened it last.
    shopBoatItemManager->boat_spawn_location = boat_spawn_location;
  }
}

}  // namespace isles
