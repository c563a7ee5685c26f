#pragma once

#include "game/shops/shop_parts.hpp"

namespace isles {

class BlackImageClick;
class BoatSpawner;
class ItemBoat;
class ShopBoatItemManager;

// One boat on sale, for gold each time, or for good once enough ads have been watched in this run.
class ShopBoatItemSlot final : public ShopSlot {
 public:
  ShopBoatItemManager* shopBoatItemManager = nullptr;
  const ItemBoat* item_boat = nullptr;
  // Its number in the boat spawner.
  int boat_spawner_item_order = 0;
  bool is_ads_price = false;
  int reward_ads = 0;

  bool OwesAds() const { return watched_ads_ < reward_ads; }
  void CountWatchedAd();
  void ShopSlotPress();

 private:
  void OnStart() override { UpdateItem(); }
  void UpdateItem();

  int watched_ads_ = 0;
};

// The panel that shows the selected boat and holds the buy button.
class ShopBoatInformation final : public Component {
 public:
  ItemHeading heading;
  // Before the price: one or the other.
  Object* gold_coin_icon = nullptr;
  Object* ads_object = nullptr;
  BuyButtonText* buyButtonText = nullptr;

  void UpdateDisplayInformation(const ShopBoatItemSlot& slot);
  void HideInformation() { object().SetActive(false); }
};

// The screen that all the boat sellers share.
class ShopBoatItemManager final : public Component {
 public:
  PlayerGoldManager* playerGoldManager = nullptr;
  BoatSpawner* boatSpawner = nullptr;
  BlackImageClick* blackImg = nullptr;
  ShopBoatInformation* shopBoatInformation = nullptr;
  ShopList list{.row_height = 116.76F, .between_item_spacing = 10.0F, .top_spacing = 14.0F};
  // Set by the seller who opens it.
  Object* boat_spawn_location = nullptr;

  // Null selects nothing.
  void Select(ShopBoatItemSlot* slot);
  // Closes the shop, unless there is no selection or the gold is short.
  void BuySelectedItem();
  void TurnOff();

 private:
  void OnEnable() override;
  void Launch(const ShopBoatItemSlot& slot) const;

  ShopBoatItemSlot* selecting_slot_ = nullptr;
};

}  // namespace isles
