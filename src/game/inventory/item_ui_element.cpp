/*
 * Draws item tiles and answers their selection. `Become` turns a tile into a given item, while
 * `AddItemForSlot` copies a bag tile's item into an equip slot; both end in the same icon, frame
 * and mastery drawing, which works from `screen`, `type` and `Item_SO`. Selecting a tile moves the
 * highlight, updates the stat preview, fills the information panel and binds the shared action
 * button, in that order. The previewed weapon is remembered on the inventory screen and not on the
 * tile, so whichever tile is selected next can undo the preview.
 */
#include "game/inventory/item_ui_element.hpp"

#include <fmt/core.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/ui_stat_screen.hpp"
#include "game/inventory/information_item_ui.hpp"
#include "game/inventory/item_ui_interact_button.hpp"
#include "game/inventory/player_inventory_screen.hpp"

namespace isles {

void ItemUIDetail::DrawItemLevelMastery(int level) {
  item_level_mastery->object().SetActive(true);
  mastery_dark_bg->SetActive(true);
  // Level 3 reads "等级3" in the bag and "LV.3" elsewhere.
  const bool in_bag = item_ui_element->screen == UIScreen::ItemInventory;
  item_level_mastery->SetText(fmt::format("{}{}", in_bag ? "等级" : "LV.", level));
}

void ItemUIDetail::HideLevelMastery() {
  item_level_mastery->object().SetActive(false);
  mastery_dark_bg->SetActive(false);
}

void ItemUIDetail::ReDrawItemCount() const {
  if (item_count != nullptr)
    item_count->SetText(std::to_string(item_ui_element->item_count_number));
}

void ItemUIElement::Become(const ItemBase_SO& item, ItemType kind, WeaponObjectPart* weapon_part) {
  // Has to run before the fields are filled, because it resets them. It also clears `isEquipped`,
  // from which `TurnOnCosmetic` then takes the equipped mark.
  EmptySlot();
  TurnOnCosmetic();
  selected->SetActive(false);
  Item_SO = &item;
  type = kind;
  weaponObjectPart = weapon_part;
  object().SetActive(true);
  ElementStart();
}

void ItemUIElement::EmptySlot() {
  SetEquipped(false);
  item_detail->HideLevelMastery();
  HideItemImage();
  // Unseen, but still there to be pressed: a blank tile takes the selection like any other.
  Background->color.a = 0.0F;
  type = ItemType::Empty;
  // A blank tile holds this object instead of null, so `IsSlotEmpty` does not recognise it; `type`
  // is what tells a blank.
  Item_SO = playerInventoryScreen->EmptyObject;
  weaponObjectPart = nullptr;
  item_in_inventory = nullptr;
}

void ItemUIElement::SetEquipped(bool isEquip) {
  isEquipped = isEquip;
  item_detail->equipped->SetActive(isEquip);
}

// Leaves the slot's own `type` alone, and `UpdateMastery` goes by that. The weapon part has to be
// stored before the drawing calls, which read the level from it.
void ItemUIElement::AddItemForSlot(const ItemBase_SO& item, ItemUIElement* bag_tile,
                                   WeaponObjectPart* weapon_part) {
  Item_SO = &item;
  weaponObjectPart = weapon_part;
  item_in_inventory = bag_tile;
  SetSlotRarityAndMastery(false);
  SetItemImage();
}

void ItemUIElement::RemoveItemForSlot() {
  Item_SO = nullptr;
  weaponObjectPart = nullptr;
  item_in_inventory = nullptr;
  // The item is already cleared here, so the slot falls back to the Common frame.
  SetSlotRarityAndMastery(true);
  HideItemImage();
}

void ItemUIElement::TurnOnCosmetic() {
  normal_bg->SetActive(true);
  // `TurnOffCosmetic` hides the mark without touching `isEquipped`, so the mark can be restored
  // from the flag.
  item_detail->equipped->SetActive(isEquipped);
  isOnCosmetic = true;
}

void ItemUIElement::TurnOffCosmetic() {
  normal_bg->SetActive(false);
  item_detail->equipped->SetActive(false);
  isOnCosmetic = false;
}

void ItemUIElement::ElementStart() {
  if (!IsInventoryItem()) {
    const bool for_sale = ItemAs<UseableItem>() != nullptr;
    item_interact_button->object().SetActive(for_sale);
    if (for_sale) item_interact_button->SetBuyScreen();
    return;
  }
  // A blank keeps the transparent look that `EmptySlot` gave it.
  if (type == ItemType::Empty) return;
  if (screen == UIScreen::ItemInventory) item_detail->equipped->SetActive(false);
  item_detail->HideLevelMastery();
  // `SetItemImage` returns early for an item without an icon; hiding first keeps the previous icon
  // from staying on show.
  HideItemImage();
  SetItemImage();
  SetSlotRarityAndMastery(false);
}

void ItemUIElement::HideItemImage() {
  item_image->object().SetActive(false);
  if (bg_icon != nullptr) bg_icon->SetActive(true);
}

void ItemUIElement::SetItemImage() {
  if (IsSlotEmpty() || Item_SO->ui_icon == nullptr) return;
  item_image->object().SetActive(true);
  if (bg_icon != nullptr) bg_icon->SetActive(false);
  item_image->sprite = Item_SO->ui_icon;
}

void ItemUIElement::SetSlotRarityAndMastery(bool isHideMastery) {
  if (isHideMastery) {
    item_detail->HideLevelMastery();
  } else {
    UpdateMastery();
  }
  const Rarity rarity = IsSlotEmpty() ? Rarity::Common : Item_SO->item_rarity;
  // Returning before the alpha is raised leaves a transparent background transparent, and a shop
  // tile keeps its own background.
  if (!IsInventoryItem() || rarity == Rarity::Empty) return;
  Background->color.a = 1.0F;
  // `at` throws for a rarity that is not in the map, so `equip_frames` needs an entry for each one
  // that can be equipped, and for Common, which free slots use.
  Background->sprite = screen == UIScreen::ItemInventory
                           ? DontDestroyGameManager::instance->ArtOf(rarity)->frame
                           : playerInventoryScreen->equip_frames.at(rarity);
}

// Also runs from `OnEnable`, so the level is read afresh whenever the tile is shown. It never
// hides an old level; `ElementStart` does that beforehand.
void ItemUIElement::UpdateMastery() {
  if (type != ItemType::Weapon || weaponObjectPart == nullptr) return;
  item_detail->DrawItemLevelMastery(weaponObjectPart->WeaponMasteryLevelCurrent());
}

void ItemUIElement::SelectThisItem() {
  if (!IsInventoryItem()) return;
  playerInventoryScreen->SelectSlot(*this);
  if (type == ItemType::Weapon && weaponObjectPart != nullptr) {
    PreviewWeapon();
  } else {
    ClearOtherStat();
  }
  // Below this line `Item_SO` is a real item, which `ShowInformation` dereferences without a
  // check.
  if (IsSlotEmpty() || type == ItemType::Empty) return;

  ShowInformation();
  BindActionButton();
  // A cosmetic that is switched off, as in the All tab, does not open the panel.
  if (type != ItemType::Cosmetic || isOnCosmetic) informationItem->TurnOnInformation();
}

void ItemUIElement::ShowInformation() {
  if (type == ItemType::Weapon && weaponObjectPart != nullptr) {
    informationItem->SetWeaponInformation(*Item_SO, *weaponObjectPart);
  } else if (const auto* cosmetic = ItemAs<ItemCosmetic>()) {
    informationItem->SetCosmeticInformation(*cosmetic);
  } else {
    informationItem->SetCommonInformation(*Item_SO);
  }
}

void ItemUIElement::PreviewWeapon() {
  if (weaponObjectPart == playerInventoryScreen->last_weapon_selected) return;
  // The previous weapon may affect another attribute, whose preview the redraw below would not
  // replace.
  ClearOtherStat();
  playerInventoryScreen->last_weapon_selected = weaponObjectPart;
  playerInventoryScreen->ui_stat_screen->RedrawOtherStat(weaponObjectPart->weaponAttributeName,
                                                         weaponObjectPart->value_affect_attribute);
}

void ItemUIElement::ClearOtherStat() {
  constexpr int kNoPreview = -1;
  // Takes the pointer and clears it in one step, so a second call finds null and redraws nothing.
  const WeaponObjectPart* last =
      std::exchange(playerInventoryScreen->last_weapon_selected, nullptr);
  if (last == nullptr) return;
  playerInventoryScreen->ui_stat_screen->RedrawOtherStat(last->weaponAttributeName, kNoPreview);
}

void ItemUIElement::BindActionButton() {
  const bool useable = ItemAs<UseableItem>() != nullptr;
  item_interact_button->object().SetActive(useable);
  if (!useable) return;
  PlayerItemBagManager& bag = *playerInventoryScreen->player_bag;
  if (isEquipped || screen != UIScreen::ItemInventory) {
    // Whatever gets this far is useable, so the narrower kind is tested first: an unequipped
    // weapon gets the equip action, and only an item that cannot be equipped gets "Use".
    item_interact_button->SetUnEquipScreen(*this, bag);
  } else if (ItemAs<EquippableItem>() != nullptr) {
    item_interact_button->SetEquipScreen(*this, bag);
  } else {
    item_interact_button->SetUseScreen(*this, bag);
  }
}

}  // namespace isles
