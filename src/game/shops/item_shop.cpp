/*
 * Runs the shop that sells weapons, fruits and accessories for gold, and keeps the catalogue of
 * slots by item id. OnCreate() gathers the slots, ShowTab() shows those of one kind, and Select()
 * marks one and fills the panel that the buy button belongs to. A purchase takes the gold first,
 * then adds the item to the bag, and then either confirms it or starts the tutorial on buying a
 * weapon.
 */
#include "game/shops/item_shop.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/skills/skill_base.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace isles {

void SkillList::Show(const ItemBase_SO& item) const {
  // Hides what an earlier item left behind, which also covers the early return for items that are
  // not weapons.
  for (const Row& row : rows) row.object->SetActive(false);
  const auto* weapon = dynamic_cast<const ItemWeapon*>(&item);
  if (weapon == nullptr) return;

  std::vector skills{weapon->skill_1, weapon->skill_2, weapon->skill_3};
  std::erase(skills, nullptr);
  // With five rows this is 3 minus the number of skills: one skill uses row 2, two use rows 1 and
  // 3, and three use rows 0, 2 and 4. With no skills the loop does not run.
  const std::size_t first_row = (rows.size() + 1) / 2 - skills.size();
  for (std::size_t i = 0; i < skills.size(); ++i) {
    const Row& row = rows[first_row + 2 * i];
    row.object->SetActive(true);
    row.name->SetText(skills[i]->skill_name);
    // Such a row shows the name alone, without icon or required level.
    if (row.icon == nullptr) continue;
    row.icon->sprite = skills[i]->skill_icon;
    row.lvl_req->SetText(std::to_string(skills[i]->skill_level_unlock));
  }
}

void ShopItemSlot::ShopSlotPress() { shopItemManager->Select(this); }

void ShopItemSlot::OnStart() {
  if (item_in_slot == nullptr) return;
  Draw(*item_in_slot);
  skills.Show(*item_in_slot);
}

void ShopTab::TabPress() { shopItemManager->ShowTab(tab_index); }

void ShopInformation::UpdateDisplayInformation(const ShopItemSlot& slot) {
  const ItemBase_SO& item = *slot.item_in_slot;
  object().SetActive(true);
  heading.Show(item);
  skills.Show(item);
  item_detail->SetText(slot.detail);
  buyButtonText->text->SetText(GlobalVariables::FormatNumberWithCommas(item.price));
  buyButtonText->UpdateTextSize();
}

void ShopItemManager::OnCreate() {
  list.layout->object().ForEachInChildren<ShopItemSlot>(
      [this](ShopItemSlot& slot) { listed_slots_.push_back(&slot); });
  // Goes in before the listed slots, because emplace() keeps the first entry for an id. This slot
  // has to hold an item, whereas the listed ones may be empty.
  all_shop_items.emplace(hand_combat_item->item_in_slot->unique_item_id, hand_combat_item);
  for (ShopItemSlot* slot : listed_slots_) {
    if (slot->item_in_slot != nullptr)
      all_shop_items.emplace(slot->item_in_slot->unique_item_id, slot);
  }
}

void ShopItemManager::OnEnable() {
  list.ScrollToTop();
  ShowTab(0);
}

void ShopItemManager::OnStart() {
  for (const ShopTab* tab : shop_tab_list) tab->text->color = opacity_color;
  // Hiding waits until here, after OnCreate() has filled the catalogue.
  object().SetActive(false);
}

void ShopItemManager::ShowTab(int tab_index) {
  SelectTab(shop_tab_list, tab_index, {0.0F, -end_plus_num});
  // Clears the selection, so that the buy button cannot act on a slot that the new tab hides.
  Select(nullptr);
  // Tab 0 is Sword, 1 is Fruit, 2 is Head and 3 is Coat. This relies on the order of the enum, so
  // a new kind has to be placed with the tabs in mind.
  const auto kind = static_cast<ShopItemType>(static_cast<int>(ShopItemType::Sword) + tab_index);
  int shown = 0;
  for (const ShopItemSlot* slot : listed_slots_) {
    if (slot->type != ShopItemType::FightingStyle) slot->object().SetActive(slot->type == kind);
    if (slot->type == kind) ++shown;
  }
  // The count is passed on as it is because each item takes a row to itself.
  list.ResizeContentRect(shown);
  StartRoutine(list.Regroup());
}

void ShopItemManager::Select(ShopItemSlot* slot) {
  if (selecting_slot_ != nullptr) selecting_slot_->selected->SetActive(false);
  selecting_slot_ = slot;
  if (slot != nullptr) slot->selected->SetActive(true);
  // An empty slot can be marked as selected, but the panel stays hidden and BuySelectedItem()
  // refuses it.
  if (slot != nullptr && slot->item_in_slot != nullptr) {
    shopInformation->UpdateDisplayInformation(*slot);
  } else {
    shopInformation->HideInformation();
  }
}

void ShopItemManager::BuySelectedItem() {
  if (selecting_slot_ == nullptr || selecting_slot_->item_in_slot == nullptr) return;
  const ItemBase_SO& item = *selecting_slot_->item_in_slot;
  // Payment comes before the item is added, so a purchase that is refused leaves the bag and the
  // shop as they were.
  if (!TryPay(*playerItemBag->playerGoldManager, item.price, GoldChangeReason::buy_npc_shop_item)) {
    return;
  }
  AddItemFromShop(*selecting_slot_);
  // The flag is true once that tutorial is done. Until then, buying a sword or a fruit closes the
  // shop and starts the tutorial instead of the confirmation; an accessory gets the confirmation
  // either way.
  if (tutorialManager->isFirstBuyWeapon || selecting_slot_->IsAccessory()) {
    newItemConfirmUI->NewItemOpen(item);
  } else {
    TurnOff();
    tutorialManager->FirstBuy_stateOne_start();
  }
}

ItemUIElement& ShopItemManager::AddItemFromShop(const ShopItemSlot& slot) const {
  // Anything that is not a head or coat item goes in as a weapon, which includes fruits and the
  // hand combat style.
  const ItemType type = slot.IsAccessory() ? ItemType::Accesory : ItemType::Weapon;
  return playerItemBag->AddItem(*slot.item_in_slot, type, slot.weaponObjectPart);
}

void ShopItemManager::TurnOff() {
  object().SetActive(false);
  blackImg->TurnOffBlackImage();
}

}  // namespace isles
