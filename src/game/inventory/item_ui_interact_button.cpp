/*
 * Binds the action button to a closure over one tile, and carries out equipping and unequipping.
 * `EquipClick` checks for a slot, lets the item react, has the bag manager fill the slot, tells
 * the hotbar or the cosmetic manager, and finally binds the opposite action. A fruit takes a
 * detour: `ConfirmEatFruit` holds the button and the tile until the player answers, and a yes
 * returns through `ConfirmEquipFruit`. The closures capture the tile and the bag by reference, so
 * both must outlive the binding.
 */
#include "game/inventory/item_ui_interact_button.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/inventory/appearance_managers.hpp"
#include "game/inventory/information_item_ui.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

WeaponSlotUI& HotbarSlot(const PlayerItemBagManager& bag, const ItemWeapon& weapon) {
  const WeaponSlotUIManager& hotbar = *bag.weaponSlotUIManager;
  WeaponSlotUI* const slots[] = {hotbar.slotFirst, hotbar.slotSecond, hotbar.slotThird};
  // Index 0 gives `slotFirst` and 2 gives `slotThird`. The index is not checked, so it must stay
  // within 0 to 2.
  return *slots[weapon.item_player_weapon->WeaponSlotIndex()];
}

// `weapon` is handed in because the tile of a fruit no longer holds it afterwards.
void EquipWeapon(ItemUIElement& tile, PlayerItemBagManager& bag, const ItemWeapon& weapon) {
  bag.AddItemToWeaponInventory(tile);
  // Looked up by id and not read from the tile, whose `weaponObjectPart` may have been cleared
  // when the line above consumed a fruit.
  WeaponObjectPart* part = DontDestroyPlayerWeaponBag::instance->GetWeaponObjectPart(
      weapon.item_player_weapon->weapon_ui_so->unique_item_id);
  if (part != nullptr) HotbarSlot(bag, weapon).CanEquipWeapon(*part);
}

}  // namespace

void ItemUIInteractButton::Press() const {
  // A copy, since the action binds the next one.
  if (const std::function<void()> action = action_) action();
}

void ItemUIInteractButton::Bind(std::string_view word, std::function<void()> action) {
  button_text->SetText(word);
  action_ = std::move(action);
}

void ItemUIInteractButton::SetBuyScreen() { Bind("Buy", nullptr); }

void ItemUIInteractButton::SetUseScreen(ItemUIElement& tile, PlayerItemBagManager& /*bag*/) {
  Bind("Use", [&tile] {
    // The item is looked up at the press and not at the binding, so a tile that has been refilled
    // since then uses what it holds now.
    if (const auto* item = tile.ItemAs<UseableItem>()) item->UseItem();
  });
}

void ItemUIInteractButton::SetEquipScreen(ItemUIElement& tile, PlayerItemBagManager& bag) {
  Bind("装备", [this, &tile, &bag] { EquipClick(tile, bag, /*isUseWhenStart=*/false); });
}

void ItemUIInteractButton::SetUnEquipScreen(ItemUIElement& tile, PlayerItemBagManager& bag) {
  Bind("卸下", [this, &tile, &bag] { UnEquipClick(tile, bag); });
}

void ItemUIInteractButton::EquipClick(ItemUIElement& tile, PlayerItemBagManager& bag,
                                      bool isUseWhenStart) {
  const auto* item = tile.ItemAs<EquippableItem>();
  // Asked before anything changes: an item that no slot accepts must not run `EquipItem` or raise
  // an event.
  if (tile.IsSlotEmpty() || (item != nullptr && bag.SlotFor(tile) == nullptr)) return;
  if (item != nullptr) item->EquipItem();

  if (const auto* accessory = tile.ItemAs<ItemAccessory>()) {
    bag.AddItemToAccessoryInventory(tile, isUseWhenStart);
    // The accessory's own look goes on with it; `UnEquipClick` takes the same one off again.
    if (accessory->sub_cosmetic != nullptr) {
      bag.playerCosmeticManager->EquipCosmetic(*accessory->sub_cosmetic);
    }
    event_accessory->Raise({accessory->unique_item_id});
  } else if (const auto* cosmetic = tile.ItemAs<ItemCosmetic>()) {
    bag.AddItemToCosmeticInventory(tile);
    bag.playerCosmeticManager->EquipCosmetic(*cosmetic);
    event_skin->Raise({cosmetic->unique_item_id});
  } else if (const auto* weapon = tile.ItemAs<ItemWeapon>()) {
    // A saved fruit was confirmed when it was first eaten, so the restore passes `isUseWhenStart`
    // and goes straight to `EquipWeapon`. Otherwise the early return keeps the button on the equip
    // action, since nothing is in the slot yet.
    if (weapon->item_player_weapon->weaponType == WeaponType::Fruit && !isUseWhenStart) {
      tile.informationItem->TurnOffInformation();
      tile.playerInventoryScreen->confirmEatFruit->SetUpInformation(*this, tile);
      return;
    }
    EquipWeapon(tile, bag, *weapon);
  } else {
    log::Error("Equip is not accessory or weapon");
  }
  SetUnEquipScreen(tile, bag);
}

void ItemUIInteractButton::ConfirmEquipFruit(ItemUIElement& tile, PlayerItemBagManager& bag) {
  // Fetched before `EquipWeapon`, after which the tile may hold the blank object and the cast
  // would give null.
  const auto* fruit = tile.ItemAs<ItemWeapon>();
  if (fruit == nullptr) return;
  EquipWeapon(tile, bag, *fruit);
  SetUnEquipScreen(tile, bag);
  // The fruit has left the bag: the tile now stands for nothing, or for the next purchase, and
  // unequipping through it would empty the fruit slot for good.
  object().SetActive(false);
}

// `tile` may be the bag tile or the equip slot that mirrors it. If it is the slot, the removal
// clears its item, and a further press of the newly bound equip action stops at the `IsSlotEmpty`
// check in `EquipClick`. The item pointers below are taken before the removal and point to the
// item, not into the tile, so they stay usable.
void ItemUIInteractButton::UnEquipClick(ItemUIElement& tile, PlayerItemBagManager& bag) {
  if (tile.IsSlotEmpty()) return;
  if (const auto* item = tile.ItemAs<EquippableItem>()) item->UnEquipItem();
  SetEquipScreen(tile, bag);

  if (const auto* weapon = tile.ItemAs<ItemWeapon>()) {
    HotbarSlot(bag, *weapon).UnequipWeapon();
    bag.RemoveItemFromWeaponInventory(tile);
  } else if (const auto* cosmetic = tile.ItemAs<ItemCosmetic>()) {
    bag.playerCosmeticManager->UnequipCosmetic(*cosmetic);
    bag.RemoveItemFromCosmeticInventory(tile);
  } else if (const auto* accessory = tile.ItemAs<ItemAccessory>()) {
    if (accessory->sub_cosmetic != nullptr) {
      bag.playerCosmeticManager->UnequipCosmetic(*accessory->sub_cosmetic);
    }
    bag.RemoveItemFromAccessoryInventory(tile);
  } else {
    log::Error("Unequip is not accessory or weapon");
  }
}

// The tile must hold an item, which `EquipClick` has made sure of. Both pointers are kept until
// `NoBtn` clears them.
void ConfirmEatFruit::SetUpInformation(ItemUIInteractButton& button, ItemUIElement& tile) {
  object().SetActive(true);
  doll->SetActive(false);
  temp_btn_ = &button;
  temp_item_ = &tile;
  item_icon->sprite = tile.Item_SO->ui_icon;
  item_name->SetText(fmt::format("你想装备{}?", tile.Item_SO->item_name));
}

void ConfirmEatFruit::YesBtn() {
  // Null once the question has been answered, so a repeated yes eats nothing more.
  if (temp_item_ != nullptr) {
    PlayerCharacter& player = *playerBag->playerCharacter;
    // A player who is already in the water when eating starts to take damage at once.
    if (player.InWater) player.StartWaterDamage();
    temp_btn_->ConfirmEquipFruit(*temp_item_, *playerBag);
  }
  // Either answer ends here, which drops the pointers and brings the figure back.
  NoBtn();
}

void ConfirmEatFruit::NoBtn() {
  temp_btn_ = nullptr;
  temp_item_ = nullptr;
  object().SetActive(false);
  doll->SetActive(true);
}

}  // namespace isles
