/*
 * Sells bundles of cosmetics, each shown by one face item and granting its sub items.
 * ManuallyStart() has to run first, since it collects the bundles that the tabs, the sorting and
 * the button colours work on. A press on a bundle opens the panel, whose buy button calls Buy() on
 * that bundle; gold and ads both end in CallbackBuy(), which puts the sub items in the bag. Sub
 * items share the bundle's class but have no widgets, so their start-up steps return early.
 */
#include "game/shops/gem_shop.hpp"

#include <algorithm>

#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/loading/ad_places.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/shops/rewarded_ads.hpp"

namespace isles {
namespace {

// The rarities that the shop calls common, rare and epic.
constexpr std::array kTiers{Rarity::Uncommon, Rarity::Rare, Rarity::Legendary};
// Tab 0 shows everything and tab n shows kTiers[n - 1], so the order of the tiers has to match
// both the tabs and tier_sprites.
constexpr int kAllTab = 0;
constexpr Vec2 kTabPush{21.0F, 0.0F};

void ShowOn(const CosmeticShopInformation::Tile& tile, const ItemCosmetic& item) {
  tile.picture->sprite = item.ui_icon;
  // A rarity without art leaves the tile's background as it was.
  if (const RarityArt* art = DontDestroyGameManager::instance->ArtOf(item.item_rarity)) {
    tile.background->sprite = art->frame;
  }
}

}  // namespace

void GemShopItem::OnCreate() {
  // A sub item has no icon or label of its own, so going on would use null pointers.
  if (parent_main_item != nullptr) return;
  item_icon->sprite = Item_SO->ui_icon;
  item_name->SetText(Item_SO->item_name);
}

void GemShopItem::OnStart() {
  if (parent_main_item != nullptr) return;
  for (std::size_t tier = 0; tier < kTiers.size(); ++tier) {
    // A rarity outside the three tiers matches nothing and keeps the background it was built with.
    if (Item_SO->item_rarity == kTiers[tier]) {
      background_rarity->sprite = gemShopManager->tier_sprites[tier];
    }
  }
  UpdateBuyButton();
}

void GemShopItem::BuyButtonPress() {
  gemShopManager->cosmeticShopInformation->DisplayInformation(*this);
}

// Gold takes precedence: a bundle with both a price and an ad price is sold for gold alone. With
// neither above zero, nothing happens.
void GemShopItem::Buy() {
  if (Item_SO->price > 0) {
    PlayerGoldManager& wallet = *gemShopManager->playerItemBagManager->playerGoldManager;
    if (TryPay(wallet, Item_SO->price, GoldChangeReason::buy_cosmetic)) CallbackBuy();
  } else if (Item_SO->ads_price <= 0) {
    return;
  } else if (CreativeBuild::IsSet(&CreativeBuild::isNoadsReward)) {
    CallbackBuy();
  } else {
    ShowRewardedAd(*this, GlobalAdsPlaceName::Reward_CosmeticBuy, [this] { CountWatchedAd(); });
  }
}

void GemShopItem::CountWatchedAd() {
  // With an ad price of 3, the first two ads only raise the counter. The third resets it to 0
  // before the grant, so the label set below starts again from the beginning.
  if (++watched_ads_ >= Item_SO->ads_price) {
    watched_ads_ = 0;
    CallbackBuy();
  }
  ads_price->SetText(AdsText());
}

void GemShopItem::CallbackBuy() {
  gemShopManager->newItemConfirmUI->NewItemOpen(*Item_SO);
  for (const GemShopItem* sub_item : sub_items) sub_item->AddItemFromGemShop();
  // The purchase may have spent gold, so the other bundles' buttons may need to change colour too.
  gemShopManager->UpdateAllBuyButton();
  AddOwned();
}

ItemUIElement& GemShopItem::AddItemFromGemShop() const {
  return gemShopManager->playerItemBagManager->AddItem(*Item_SO, ItemType::Cosmetic);
}

void GemShopItem::AddOwned() const {
  // Without an owned mark the buy button stays, and the bundle can be bought again.
  if (owned == nullptr) return;
  owned->SetActive(true);
  button_image->object().SetActive(false);
}

void GemShopItem::UpdateBuyButton() const {
  const int gold = gemShopManager->playerItemBagManager->playerGoldManager->PlayerCurrentGold();
  // Exactly enough gold counts as affordable: at a price of 500, 499 gives red and 500 gives
  // green. A bundle paid with ads has no gold price to fall short of, so it stays green.
  button_image->sprite =
      gold < Item_SO->price ? gemShopManager->red_btn : gemShopManager->green_btn;
}

std::string GemShopItem::AdsText() const { return AdCounter(watched_ads_, Item_SO->ads_price); }

void CosmeticShopInformation::DisplayInformation(GemShopItem& bundle) {
  // BuyPress() uses this pointer without a check, so the panel has to be filled here before its
  // buy button can be pressed.
  current_gemshop_item_ = &bundle;
  const ItemCosmetic& face = *bundle.Item_SO;
  object().SetActive(true);
  item_name->SetText(face.item_name);
  item_detail->SetText(face.cosmetic_detail);
  item_ads_price->SetText(bundle.AdsText());
  item_gold_price->SetText(GlobalVariables::FormatNumberWithCommas(face.price));
  // Both labels are filled, but just one parent is shown, chosen by the same test on the price
  // that Buy() makes.
  item_ads_price->object().parent()->SetActive(face.price <= 0);
  item_gold_price->object().parent()->SetActive(face.price > 0);

  item_rarity->SetText(NameOf(face.item_rarity));
  if (const RarityArt* art = DontDestroyGameManager::instance->ArtOf(face.item_rarity)) {
    item_rarity->SetStyle(art->preset);
  }
  ShowOn(main_item, face);
  for (std::size_t i = 0; i < sub_items.size(); ++i) {
    // A bundle of two fills the first two tiles and hides the others. Unused tiles must not be
    // looked up, since the bundle's list ends before them.
    const bool used = i < bundle.sub_items.size();
    sub_items[i].background->object().SetActive(used);
    if (used) ShowOn(sub_items[i], *bundle.sub_items[i]->Item_SO);
  }
}

void GemShopTopTab::PressTab() { gemShopManager->ShowTab(tab_index); }

void GemShopManager::ManuallyStart() {
  // Cleared so that a second call does not list the bundles twice. The dictionary needs no
  // clearing, because emplace() leaves an id that is already there untouched.
  all_items_.clear();
  for (const Object* cell : list.layout->object().children()) {
    // Each cell must have a first child that carries a GemShopItem; front() has no meaning for an
    // empty cell.
    GemShopItem* bundle = all_items_.emplace_back(&cell->children().front()->Get<GemShopItem>());
    for (GemShopItem* sub_item : bundle->sub_items) {
      all_sub_items_dict.emplace(sub_item->Item_SO->unique_item_id, sub_item);
    }
  }
  object().SetActive(false);
}

void GemShopManager::OnEnable() {
  ShowTab(kAllTab);
  // Gold has come and gone since it was last open.
  UpdateAllBuyButton();
}

void GemShopManager::UpdateAllBuyButton() const {
  for (const GemShopItem* bundle : all_items_) bundle->UpdateBuyButton();
}

void GemShopManager::ShowTab(int tab_index) {
  SelectTab(all_tabs, tab_index, kTabPush);
  if (tab_index == kAllTab) SortInventory();
  int shown = 0;
  for (const GemShopItem* bundle : all_items_) {
    const bool listed =
        tab_index == kAllTab || bundle->Item_SO->item_rarity == kTiers.at(tab_index - 1);
    // The cell is switched rather than the bundle, because the cells are the grid's own children.
    bundle->object().parent()->SetActive(listed);
    if (listed) ++shown;
  }
  // Rounds up to whole rows of five: 10 bundles need 2 rows, 11 need 3, and none need 0.
  list.ResizeContentRect((shown + one_line_item - 1) / one_line_item);
  StartRoutine(list.Regroup());
}

void GemShopManager::SortInventory() {
  std::ranges::stable_sort(all_items_, [](const GemShopItem* a, const GemShopItem* b) {
    return SortsBefore(*a->Item_SO, *b->Item_SO);
  });
  const auto cells = list.layout->object().children();
  for (std::size_t i = 0; i < all_items_.size(); ++i) {
    // The cells stay in place and the bundles move between them, so that position i in the list is
    // again cell i. The two counts agree because ManuallyStart() takes one bundle from each cell.
    all_items_[i]->object().SetParent(cells[i], Keep::kLocalPlacement);
  }
}

}  // namespace isles
