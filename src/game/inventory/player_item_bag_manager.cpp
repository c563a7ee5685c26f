/*
 * Keeps the bag's tiles, their cells and the equip slots in step. `item_dictionary` is the main
 * list: sorting, saving and the All tab work from it, while the other tabs show their own lists of
 * the same tiles. An equip slot mirrors a bag tile, and `Occupy` and `Vacate` change the slot and
 * the tile's equipped flag together. The methods that remove an item take either the bag tile or
 * the slot itself, which is how the adding methods clear a slot before filling it.
 */
#include "game/inventory/player_item_bag_manager.hpp"

#include <algorithm>

#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/inventory/cells.hpp"
#include "game/inventory/equip_slots.hpp"
#include "game/inventory/sort_tab.hpp"
#include "game/items/item_accessory_value_affect.hpp"
#include "game/save/records.hpp"

namespace isles {
namespace {

bool IsCosmetic(const ItemUIElement* tile) { return tile->type == ItemType::Cosmetic; }

bool ByRarityAndName(const ItemUIElement* a, const ItemUIElement* b) {
  // Blank tiles are compared too, so `Item_SO` must not be null in a bag tile; `EmptySlot` gives
  // blanks an object for that.
  return SortsBefore(*a->Item_SO, *b->Item_SO);
}

bool CosmeticsLast(const ItemUIElement* a, const ItemUIElement* b) {
  // If just one of the two is a cosmetic, the other goes first: weapon against cosmetic gives
  // true, cosmetic against weapon gives false.
  return IsCosmetic(a) != IsCosmetic(b) ? IsCosmetic(b) : ByRarityAndName(a, b);
}

// The slot has to be vacated beforehand, or the tile it mirrored until now would keep its equipped
// flag.
void Occupy(ItemUIElement& slot, ItemUIElement& tile) {
  slot.AddItemForSlot(*tile.Item_SO, &tile, tile.weaponObjectPart);
  tile.SetEquipped(true);
}

void Vacate(ItemUIElement& slot) {
  // The link is null for a free slot and for an eaten fruit. It has to be followed before
  // `RemoveItemForSlot` clears it.
  if (slot.item_in_inventory != nullptr) slot.item_in_inventory->SetEquipped(false);
  slot.RemoveItemForSlot();
}

}  // namespace

void PlayerItemBagManager::OnStart() {
  item_inventory->UIStart();
  for (ItemUIElement* slot : accessory_inventory->accessory_array) slot->ElementStart();
  for (ItemUIElement* slot : weapon_inventory->weapon_array) slot->ElementStart();
  for (ItemUIElement* tile : item_inventory->item_dictionary) tile->ElementStart();
  for (ItemUIElement* slot : cosmetic_inventory->cosmetic_array) slot->ElementStart();
  SortInventory();
}

ItemUIElement& PlayerItemBagManager::AddItem(const ItemBase_SO& item, ItemType type,
                                             WeaponObjectPart* weapon_part) {
  Object& grid = item_inventory->parent_hold_all_slots->object();
  const Object* cell = recyclePool->GetRecycleItem(grid);
  // A pooled cell keeps its tile as its first child, and `Become` wipes what that tile held
  // before. Only when the pool has none is a new one made.
  ItemUIElement& tile = cell != nullptr ? cell->children().front()->Get<ItemUIElement>()
                                        : world().Instantiate(itemPref, grid);
  tile.Become(item, type, weapon_part);
  item_inventory->AddNewItem(tile);
  return tile;
}

void PlayerItemBagManager::RemoveItemOutTable(ItemUIElement& tile) {
  item_inventory->Forget(tile);
  Recycle(tile.cell());
  SortInventory();
}

// The tile stays inside its cell and goes into the pool with it, so `AddItem` can take both out
// again.
void PlayerItemBagManager::Recycle(Object& cell) {
  item_inventory->RemoveCell(cell);
  recyclePool->AddItemToPool(cell);
}

// Full means one tile for each cell: 20 tiles in 20 cells are full, 20 in 24 are not. Blank tiles
// in the list count as well.
bool PlayerItemBagManager::IsFullSlot() const {
  return item_inventory->item_dictionary.size() ==
         item_inventory->parent_hold_all_slots->object().children().size();
}

// A map is walked in ascending order, so this is the lowest free key: with 1 taken and 2 and 3
// empty it gives 2. It gives -1 if none is free or the map is empty.
int PlayerItemBagManager::GetNextSlot(const std::map<int, std::string>& slots) {
  for (const auto& [key, text] : slots) {
    if (text.empty()) return key;
  }
  return -1;
}

void PlayerItemBagManager::WriteTo(InventoryData& record) const {
  const ItemBase_SO* fruit = item_inventory->fruit_item_slot->Item_SO;
  // The right side is built before the record is overwritten, so the old `is_first_join` survives
  // while the id and flag lists start out empty.
  record = {.is_first_join = record.is_first_join,
            .Fruit_slot_unique_id = fruit != nullptr ? fruit->unique_item_id : ""};
  for (const ItemUIElement* tile : item_inventory->item_dictionary) {
    if (tile->type == ItemType::Empty) continue;
    auto& ids = IsCosmetic(tile) ? record.IGemShopItem_unique_id : record.IShopItem_unique_id;
    auto& flags = IsCosmetic(tile) ? record.IGemShopItem_is_equipped : record.IShopItem_is_equipped;
    // An id and its flag are pushed together, because `Restore` pairs them by index.
    ids.push_back(tile->Item_SO->unique_item_id);
    flags.push_back(tile->isEquipped);
  }
}

void PlayerItemBagManager::SortInventory() {
  // The other tabs place their own tiles in the cells, and moving the whole list would disturb
  // them.
  if (!item_inventory->sortTab->IsFirstTabSelected()) return;
  std::ranges::stable_sort(item_inventory->item_dictionary, CosmeticsLast);
  item_inventory->RefileAll();
  int index = 0;
  for (ItemUIElement* tile : item_inventory->item_dictionary) {
    item_inventory->MoveToCell(*tile, index++);
  }
}

void PlayerItemBagManager::SwitchToTab(BagTab tab) {
  current_tab_ = tab;
  if (tab == BagTab::All) return SwitchToTabAll();

  Tiles& tiles = item_inventory->TilesOf(tab);
  std::ranges::stable_sort(tiles, ByRarityAndName);
  // Hides the whole bag first, so that only this tab's tiles are shown again below.
  for (ItemUIElement* tile : item_inventory->item_dictionary) tile->object().SetActive(false);
  int index = 0;
  for (ItemUIElement* tile : tiles) {
    tile->object().SetActive(true);
    item_inventory->MoveToCell(*tile, index++);
    // The All tab switches the look of cosmetics off, so their own tab has to switch it back on.
    if (tab == BagTab::Cosmetic) tile->TurnOnCosmetic();
  }
}

void PlayerItemBagManager::SwitchToTabAll() {
  for (ItemUIElement* tile : item_inventory->item_dictionary) {
    if (IsCosmetic(tile)) tile->TurnOffCosmetic();
    tile->object().SetActive(true);
    tile->cell().SetActive(true);
  }
  SortInventory();
  if (item_inventory->object().active()) {
    item_inventory->RegroupContentGrid();
    item_inventory->ResizeContentRect();
  }
  // In the All tab cosmetics still take up cells but show nothing. `CosmeticsLast` has put them at
  // the end, so their rows can be cut off the scrolled area.
  item_inventory->CutoffContentRect(item_inventory->RowsOf(BagTab::Cosmetic));
}

ItemUIElement* PlayerItemBagManager::SlotFor(const ItemUIElement& tile) const {
  if (const auto* item = tile.ItemAs<ItemWeapon>()) return weapon_inventory->SlotFor(*item);
  if (const auto* item = tile.ItemAs<ItemAccessory>()) return accessory_inventory->SlotFor(*item);
  if (const auto* item = tile.ItemAs<ItemCosmetic>()) return cosmetic_inventory->SlotFor(*item);
  // Null stands for an item of no equippable kind; `EquipClick` relies on it to stop before
  // changing anything.
  return nullptr;
}

bool PlayerItemBagManager::AddItemToWeaponInventory(ItemUIElement& tile) {
  ItemUIElement* slot = SlotOfKind<ItemWeapon>(tile);
  if (slot == nullptr) return false;
  // Clears whatever the slot held: the old weapon part is unequipped and its bag tile loses the
  // equipped flag.
  RemoveItemFromWeaponInventory(*slot);
  Occupy(*slot, tile);
  if (tile.ItemAs<ItemWeapon>()->isConsumeAfterUse) {
    // The tile is about to stand for something else.
    slot->item_in_inventory = nullptr;
    ConsumeFruit(tile);
  }
  return true;
}

void PlayerItemBagManager::ConsumeFruit(ItemUIElement& tile) {
  item_inventory->Forget(tile);
  // The bag does not shrink below its starting size here. If that were 20, eating one of 21 items
  // would leave 20 and recycle the cell, while eating one of 20 would leave 19 and keep the tile
  // as a blank.
  if (std::ssize(item_inventory->item_dictionary) >= UIItemSlots::max_bag_start_slot) {
    Recycle(tile.cell());
  } else {
    tile.EmptySlot();
    item_inventory->ManuallyUIStart(tile);
    // The Fruit tab shows only its own tiles, so the new blank and its cell are hidden there.
    if (current_tab_ == BagTab::Fruit) {
      tile.object().SetActive(false);
      tile.cell().SetActive(false);
    }
  }
  SortInventory();
  item_inventory->RegroupContentGrid();
  item_inventory->ResizeContentRect();
}

bool PlayerItemBagManager::RemoveItemFromWeaponInventory(ItemUIElement& tile) {
  ItemUIElement* slot = SlotOfKind<ItemWeapon>(tile);
  if (slot == nullptr) return false;
  // Has to come before `Vacate`, which clears the part's pointer.
  if (slot->weaponObjectPart != nullptr) WeaponBase::UnequipWeapon(*slot->weaponObjectPart);
  Vacate(*slot);
  return true;
}

bool PlayerItemBagManager::AddItemToAccessoryInventory(ItemUIElement& tile, bool isUseWhenStart) {
  ItemUIElement* slot = SlotOfKind<ItemAccessory>(tile);
  if (slot == nullptr) return false;
  RemoveItemFromAccessoryInventory(*slot);
  Occupy(*slot, tile);
  // Runs after `Occupy`, so that the new accessory is counted. During the restore it is left to
  // the inventory screen.
  if (!isUseWhenStart) accessory_inventory_apply_value->ReCaculateAllAccessoryInventory();
  return true;
}

bool PlayerItemBagManager::RemoveItemFromAccessoryInventory(ItemUIElement& tile) {
  ItemUIElement* slot = SlotOfKind<ItemAccessory>(tile);
  if (slot == nullptr) return false;
  Vacate(*slot);
  accessory_inventory_apply_value->ReCaculateAllAccessoryInventory();
  return true;
}

bool PlayerItemBagManager::AddItemToCosmeticInventory(ItemUIElement& tile) {
  ItemUIElement* slot = SlotOfKind<ItemCosmetic>(tile);
  if (slot == nullptr) return false;
  // Does no harm to a free slot: there is no tile to unmark, and the slot is just drawn empty
  // again.
  Vacate(*slot);
  Occupy(*slot, tile);
  return true;
}

bool PlayerItemBagManager::RemoveItemFromCosmeticInventory(ItemUIElement& tile) {
  ItemUIElement* slot = SlotOfKind<ItemCosmetic>(tile);
  if (slot != nullptr) Vacate(*slot);
  return slot != nullptr;
}

}  // namespace isles
