#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/hud/black_image_click.hpp"
#include "game/hud/tab_bar.hpp"
#include "game/shops/shop_parts.hpp"

namespace isles {

class GemShopManager;
class ItemCosmetic;
class ItemUIElement;
class PlayerItemBagManager;
namespace ui {
struct Sprite;
}

// A bundle in the gem shop's grid, or one of the cosmetics that a bundle grants.
class GemShopItem final : public Component {
 public:
  GemShopManager* gemShopManager = nullptr;
  // A bundle's face, which carries its price; or the cosmetic that is granted.
  const ItemCosmetic* Item_SO = nullptr;

  // A sub item has only this.
  GemShopItem* parent_main_item = nullptr;
  // A bundle has the rest.
  std::vector<GemShopItem*> sub_items;
  ui::Image* background_rarity = nullptr;
  ui::Image* item_icon = nullptr;
  ui::Text* item_name = nullptr;
  // The buy button, and its label, which counts the ads of a bundle that is paid with those.
  ui::Image* button_image = nullptr;
  ui::Text* ads_price = nullptr;
  // May be absent.
  Object* owned = nullptr;

  // Opens the bundle's panel.
  void BuyButtonPress();
  // Pays in gold, or else with one more ad. A bundle that has neither price cannot be bought.
  void Buy();
  void CallbackBuy();
  // Puts a sub item in the bag.
  ItemUIElement& AddItemFromGemShop() const;
  void AddOwned() const;
  void UpdateBuyButton() const;
  std::string AdsText() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void CountWatchedAd();

  // Since the last grant; never saved.
  int watched_ads_ = 0;
};

// The panel that shows what is in a bundle, and sells it.
class CosmeticShopInformation final : public Component {
 public:
  // The picture is on or below the background's object.
  struct Tile {
    ui::Image* background = nullptr;
    ui::Image* picture = nullptr;
  };

  Tile main_item;
  // Further sub items are granted without being shown.
  std::array<Tile, 4> sub_items;
  ui::Text* item_name = nullptr;
  ui::Text* item_rarity = nullptr;
  ui::Text* item_detail = nullptr;
  // The buy button shows one of these two; each label's parent holds its icon too.
  ui::Text* item_ads_price = nullptr;
  ui::Text* item_gold_price = nullptr;

  void DisplayInformation(GemShopItem& bundle);
  void BuyPress() const { current_gemshop_item_->Buy(); }
  void ClosePress() { object().SetActive(false); }

 private:
  GemShopItem* current_gemshop_item_ = nullptr;
};

// All, then the three tiers.
class GemShopTopTab final : public SlidingTab {
 public:
  GemShopManager* gemShopManager = nullptr;

  void PressTab();
};

// The screen on which bundles of cosmetics are sold. Their sub items are also the catalogue from
// which saved cosmetics are rebuilt.
class GemShopManager final : public Component {
 public:
  static constexpr int one_line_item = 5;

  PlayerItemBagManager* playerItemBagManager = nullptr;
  NewItemConfirmUI* newItemConfirmUI = nullptr;
  CosmeticShopInformation* cosmeticShopInformation = nullptr;
  // Each child of its grid is a cell, whose first child is a bundle.
  ShopList list{.row_height = 245.24F,
                .between_item_spacing = 43.0F,
                .top_spacing = 34.0F,
                .bottom_spacing = 44.0F};
  std::vector<GemShopTopTab*> all_tabs;
  // The backgrounds of the common, rare and epic tiers.
  std::array<const ui::Sprite*, 3> tier_sprites{};
  const ui::Sprite* green_btn = nullptr;
  const ui::Sprite* red_btn = nullptr;

  // Every sub item by its cosmetic's id.
  std::map<std::string, GemShopItem*, std::less<>> all_sub_items_dict;

  // Fills the tables and hides the shop; the restoring of the bag calls it.
  void ManuallyStart();
  void UpdateAllBuyButton() const;
  // The first tab also sorts the bundles: the rarest first, then by name.
  void ShowTab(int tab_index);

 private:
  void OnEnable() override;
  void SortInventory();

  // In the order of their cells.
  std::vector<GemShopItem*> all_items_;
};

class GemShopOpen final : public ScreenOpener {
 public:
  Object* gemshopUI = nullptr;

  void OpenGemShop() { Open(*gemshopUI, true); }
  void CloseGemShop() { Close(*gemshopUI); }
};

}  // namespace isles
