/*
 * Runs the screen that sells boats for gold or for watched ads. A press on a slot goes to the
 * manager's Select(), which marks the slot and fills the panel, and the buy button then acts on
 * that selection. Gold is taken for each boat, whereas watched ads add up on the slot itself,
 * which stops asking for them once it has enough. The seller has to set the spawn location before
 * a boat is launched.
 */
#include "game/shops/boat_shop.hpp"

#include "engine/ui/text.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/items/item.hpp"
#include "game/loading/ad_places.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/shops/rewarded_ads.hpp"

namespace isles {

void ShopBoatItemSlot::CountWatchedAd() {
  ++watched_ads_;
  UpdateItem();
}

void ShopBoatItemSlot::ShopSlotPress() { shopBoatItemManager->Select(this); }

void ShopBoatItemSlot::UpdateItem() {
  if (item_boat == nullptr) return;
  Draw(*item_boat);
  // Comes after Draw(), so that a boat sold for ads ends up with its counter in the price label.
  if (is_ads_price) item_price->SetText(AdCounter(watched_ads_, reward_ads));
}

void ShopBoatInformation::UpdateDisplayInformation(const ShopBoatItemSlot& slot) {
  object().SetActive(true);
  heading.Show(*slot.item_boat);
  gold_coin_icon->SetActive(!slot.is_ads_price);
  ads_object->SetActive(slot.is_ads_price);
  // Copies the slot's own label, which already holds either the price or the ad counter.
  buyButtonText->text->SetText(slot.item_price->text());
  buyButtonText->UpdateTextSize();
}

void ShopBoatItemManager::OnEnable() {
  Select(nullptr);
  list.ScrollToTop();
  StartRoutine(list.Regroup());
}

void ShopBoatItemManager::Select(ShopBoatItemSlot* slot) {
  // The old slot is unmarked before the new one is marked, so that selecting the same slot again
  // leaves it marked.
  if (selecting_slot_ != nullptr) selecting_slot_->selected->SetActive(false);
  selecting_slot_ = slot;
  if (slot != nullptr) slot->selected->SetActive(true);
  if (slot != nullptr && slot->item_boat != nullptr) {
    shopBoatInformation->UpdateDisplayInformation(*slot);
  } else {
    shopBoatInformation->HideInformation();
  }
}

void ShopBoatItemManager::BuySelectedItem() {
  if (selecting_slot_ == nullptr || selecting_slot_->item_boat == nullptr) return;
  ShopBoatItemSlot& slot = *selecting_slot_;
  if (!slot.is_ads_price) {
    if (!TryPay(*playerGoldManager, slot.item_boat->price, GoldChangeReason::buy_boat)) return;
    Launch(slot);
  } else if (slot.OwesAds() && !CreativeBuild::IsSet(&CreativeBuild::isNoadsReward)) {
    // With two ads to watch, the first raises the count to 1 and brings no boat, and the second
    // launches it. Later presses skip this branch and launch at once. The callback keeps the slot
    // itself, because reopening the shop clears the selection.
    ShowRewardedAd(*this, GlobalAdsPlaceName::Reward_BoatBuy, [this, &slot] {
      slot.CountWatchedAd();
      if (!slot.OwesAds()) Launch(slot);
    });
  } else {
    Launch(slot);
  }
  TurnOff();
}

void ShopBoatItemManager::TurnOff() {
  object().SetActive(false);
  blackImg->TurnOffBlackImage();
}

void ShopBoatItemManager::Launch(const ShopBoatItemSlot& slot) const {
  boatSpawner->SpawnBoat(slot.boat_spawner_item_order, *boat_spawn_location);
}

}  // namespace isles
