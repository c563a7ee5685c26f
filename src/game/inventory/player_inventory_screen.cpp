/*
 * Refills the bag from the saved record when the scene starts, and afterwards shows and hides the
 * inventory. A saved id is turned into a tile by the shop it came from and, if it was in use,
 * equipped through the same `EquipClick` as a player's press. `restored_` turns true only after
 * all three lists have been replayed, and the accessory bonuses are applied after that. From then
 * on `InventoryOpenButton` drives the screen.
 */
#include "game/inventory/player_inventory_screen.hpp"

#include "engine/core/log.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/inventory/information_item_ui.hpp"
#include "game/inventory/item_ui_interact_button.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/inventory/sort_tab.hpp"
#include "game/inventory/wardrobe.hpp"
#include "game/items/item_accessory_value_affect.hpp"
#include "game/player/player_character.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/shops/gem_shop.hpp"
#include "game/shops/item_shop.hpp"

namespace isles {
namespace {

Routine DrawFirstWeapon(Ref<WeaponSlotUI> slot) {
  co_await NextFrame();
  // The slot may have gone during the wait, so the reference is tested before use.
  if (slot) slot->WeaponUIClick();
}

}  // namespace

void PlayerInventoryScreen::OnStart() {
  auto record = PlayerDataManager::ReadData<InventoryData>();
  bool whole = true;
  if (!record.Fruit_slot_unique_id.empty()) {
    // An eaten fruit is no longer among the bag's tiles, so its id is saved apart. It is made as a
    // tile once more and equipped at once, which consumes that tile again.
    whole &= Restore({record.Fruit_slot_unique_id}, {true}, &PlayerInventoryScreen::FromItemShop);
  }
  whole &= Restore(record.IShopItem_unique_id, record.IShopItem_is_equipped,
                   &PlayerInventoryScreen::FromItemShop);
  gemShopManager->ManuallyStart();
  whole &= Restore(record.IGemShopItem_unique_id, record.IGemShopItem_is_equipped,
                   &PlayerInventoryScreen::FromGemShop);
  // The next save writes only what is in the bag.
  if (!whole) PlayerDataManager::KeepAside(InventoryData::kKey);
  restored_ = true;

  // A player that starts later works out the bonuses then.
  if (player_bag->playerCharacter->record_applied()) {
    // Equipping with `isUseWhenStart` skips the recalculation after each accessory; this applies
    // the bonuses for all of them together.
    player_bag->accessory_inventory_apply_value->ApplyAtStart();
  }
  // Reads the flag and clears it in one step; saving the record at once keeps the next start from
  // drawing the weapon again.
  if (std::exchange(record.is_first_join, false)) {
    PlayerDataManager::SaveData(record);
    // A hidden screen runs no routines.
    DontDestroyGameManager::instance->StartRoutine(DrawFirstWeapon(firt_slot));
  }
  object().SetActive(false);
}

bool PlayerInventoryScreen::Restore(const std::vector<std::string>& ids,
                                    const std::vector<bool>& equipped, Purchase purchase) const {
  bool whole = true;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ItemUIElement* tile = (this->*purchase)(ids[i]);
    // One missing id does not end the loop: with a, b and c saved and b unknown, a and c are still
    // restored and the result is false.
    if (tile == nullptr) {
      log::Warning("The saved item \"{}\" is in no shop, and is left out of the bag.", ids[i]);
      // The flags may be fewer than the ids: with three ids and two flags, the third item goes
      // into the bag unequipped.
      whole = false;
    } else if (i < equipped.size() && equipped[i]) {
      item_btn->EquipClick(*tile, *player_bag, /*isUseWhenStart=*/true);
    }
  }
  return whole;
}

ItemUIElement* PlayerInventoryScreen::FromItemShop(const std::string& id) const {
  const auto slot = shopManager->all_shop_items.find(id);
  if (slot == shopManager->all_shop_items.end()) return nullptr;
  return &shopManager->AddItemFromShop(*slot->second);
}

ItemUIElement* PlayerInventoryScreen::FromGemShop(const std::string& id) const {
  const auto entry = gemShopManager->all_sub_items_dict.find(id);
  if (entry == gemShopManager->all_sub_items_dict.end()) return nullptr;
  entry->second->parent_main_item->AddOwned();
  return &entry->second->AddItemFromGemShop();
}

void PlayerInventoryScreen::ActiveInventory() {
  cosmeticButton->HideCosmesticScreen();
  object().SetActive(true);
  black_bg->TurnOnBlackImage(/*isOnGoldPopup=*/true);
}

void PlayerInventoryScreen::DeactiveInventory() {
  object().SetActive(false);
  cosmeticButton->HideCosmesticScreen();
  item_information->TurnOffInformation();
  black_bg->TurnOffBlackImage();
}

void PlayerInventoryScreen::SelectSlot(ItemUIElement& tile) {
  // The old highlight goes off before the new one comes on, so selecting the same tile again
  // leaves it lit.
  if (slot_selected_ != nullptr) slot_selected_->selected->SetActive(false);
  tile.selected->SetActive(true);
  slot_selected_ = &tile;
}

void InventoryOpenButton::ToggleInventory() {
  if (IsInventoryScreenOpen) {
    playerInventoryScreen->DeactiveInventory();
  } else {
    playerInventoryScreen->ActiveInventory();
    // Comes after the screen is shown, because `SwitchToTabAll` lays out the grid only while the
    // bag is active.
    sortTabInventory->PressFirstTab();
  }
  IsInventoryScreenOpen = !IsInventoryScreenOpen;
}

}  // namespace isles
