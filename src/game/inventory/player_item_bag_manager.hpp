#pragma once

#include <map>
#include <string>

#include "engine/scene/world.hpp"
#include "game/inventory/item_ui_element.hpp"
#include "game/inventory/ui_item_slots.hpp"

namespace isles {

class ItemAccessoryValueAffect;
class ItemRecyclePool;
class PlayerCharacter;
class PlayerCosmeticManager;
class PlayerGoldManager;
class UIAccessorySlots;
class UICosmeticSlots;
class UIWeaponSlots;
class WeaponSlotUIManager;
struct InventoryData;

// The bag: it takes in what is bought, sorts it, shows one tab at a time, and moves items into and
// out of the equip slots. A fruit leaves it when it is equipped, for that eats it.
class PlayerItemBagManager final : public Component {
 public:
  PlayerCharacter* playerCharacter = nullptr;
  PlayerGoldManager* playerGoldManager = nullptr;
  PlayerCosmeticManager* playerCosmeticManager = nullptr;
  WeaponSlotUIManager* weaponSlotUIManager = nullptr;
  PlayerInventoryScreen* playerInventoryScreen = nullptr;
  ItemAccessoryValueAffect* accessory_inventory_apply_value = nullptr;

  UIItemSlots* item_inventory = nullptr;
  UIWeaponSlots* weapon_inventory = nullptr;
  UIAccessorySlots* accessory_inventory = nullptr;
  UICosmeticSlots* cosmetic_inventory = nullptr;
  ItemRecyclePool* recyclePool = nullptr;
  // Builds a cell with a blank bag tile in it.
  Prefab<ItemUIElement> itemPref;

  // Adds one tile, in a recycled cell if there is one, and shows the All tab.
  ItemUIElement& AddItem(const ItemBase_SO& item, ItemType type,
                         WeaponObjectPart* weapon_part = nullptr);
  // Takes a tile that is not equipped out of the bag, with its cell.
  void RemoveItemOutTable(ItemUIElement& tile);
  // Whether every cell has a tile.
  bool IsFullSlot() const;
  // The first key whose text is empty, or -1.
  static int GetNextSlot(const std::map<int, std::string>& slots);
  // Replaces the fruit and the four lists of `record` by what is in the bag now.
  void WriteTo(InventoryData& record) const;

  // Rarer items first, then by name; cosmetics last. Does nothing outside the All tab.
  void SortInventory();
  // The All tab shows everything but the cosmetics. Any other moves its tiles to the first cells
  // and hides the rest.
  void SwitchToTab(BagTab tab);
  BagTab current_tab() const { return current_tab_; }

  // The equip slot that the tile's item goes to, or null.
  ItemUIElement* SlotFor(const ItemUIElement& tile) const;
  // These give false, and change nothing, for an item of another kind or one without a slot.
  // Adding replaces what is in the slot. Removing takes the bag tile or the slot's own.
  bool AddItemToWeaponInventory(ItemUIElement& tile);
  bool RemoveItemFromWeaponInventory(ItemUIElement& tile);
  // `isUseWhenStart` leaves the bonuses for the player to work out.
  bool AddItemToAccessoryInventory(ItemUIElement& tile, bool isUseWhenStart);
  bool RemoveItemFromAccessoryInventory(ItemUIElement& tile);
  bool AddItemToCosmeticInventory(ItemUIElement& tile);
  bool RemoveItemFromCosmeticInventory(ItemUIElement& tile);

 private:
  void OnStart() override;

  void SwitchToTabAll();
  void ConsumeFruit(ItemUIElement& tile);
  void Recycle(Object& cell);
  template <typename Kind>
  ItemUIElement* SlotOfKind(const ItemUIElement& tile) const {
    return tile.ItemAs<Kind>() != nullptr ? SlotFor(tile) : nullptr;
  }

  BagTab current_tab_ = BagTab::All;
};

}  // namespace isles
