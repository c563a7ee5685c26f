/*
 * Handles payment, list layout and item drawing for the shops. A list whose rows change needs
 * ResizeContentRect for its height and Regroup to place the rows. Drawing takes the rarity art
 * from the game manager's single instance, which must exist by then.
 */
#include "game/shops/shop_parts.hpp"

#include <fmt/format.h>

#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/items/item.hpp"
#include "game/player/player_gold_manager.hpp"

namespace isles {

bool TryPay(PlayerGoldManager& wallet, int price, GoldChangeReason reason) {
  // Gold equal to the price is enough: 100 pays for 100 and leaves 0.
  if (wallet.PlayerCurrentGold() < price) return false;
  wallet.AddPlayerGold(-price, reason);
  return true;
}

std::string AdCounter(int watched, int required) { return fmt::format("{}/{}", watched, required); }

void ShopList::ResizeContentRect(int lines) const {
  const auto rows = static_cast<float>(lines);
  // Three rows of 100 with 10 between them, 20 above and 20 below give 300 + 40 + 20 = 360.
  scroll->content->SetHeight(rows * row_height + top_spacing + bottom_spacing +
                             between_item_spacing * (rows - 1));
}

Routine ShopList::Regroup() const {
  layout->SetEnabled(true);
  co_await NextFrame();
  layout->SetEnabled(false);
}

void ShopList::ScrollToTop() const {
  // Without this, leftover momentum could carry the list away from the top again.
  scroll->StopMovement();
  scroll->SetOffset(0.0F);
}

void ItemHeading::Show(const ItemBase_SO& item) const {
  item_name->SetText(item.item_name);
  item_icon->sprite = item.big_ui_icon != nullptr ? item.big_ui_icon : item.ui_icon;
  if (const RarityArt* art = DontDestroyGameManager::instance->ArtOf(item.item_rarity)) {
    item_name->SetStyle(art->zarnat_preset);
  }
}

void ShopSlot::Draw(const ItemBase_SO& item) const {
  item_name->SetText(item.item_name);
  item_price->SetText(GlobalVariables::FormatNumberWithCommas(item.price));
  item_icon->sprite = item.ui_icon;
  if (const RarityArt* art = DontDestroyGameManager::instance->ArtOf(item.item_rarity)) {
    rarity_bg->sprite = art->frame;
  }
}

void BuyButtonText::UpdateTextSize() {
  // Measured on the first call, so that later fits compare with the built width and not with a
  // fitted one.
  if (max_x_ == 0.0F) max_x_ = text->rect().width();
  DontDestroyGameManager::instance->UpdateTextSize(*horizontalLayoutGroup, *text, max_x_,
                                                   text_size_x, text_size_y);
}

void NewItemConfirmUI::NewItemOpen(const ItemBase_SO& item) {
  object().SetActive(true);
  heading.Show(item);
}

}  // namespace isles
