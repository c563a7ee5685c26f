/*
 * Keeps three views of the bag in step: the list of cells, the table of all tiles and one table
 * for each tab but the first. A new tile's cell is listed first, then the tile gets its id, is
 * filed under its tabs and is numbered. Removal is split in two, Forget for the tables and
 * RemoveCell for the cell list. Code that reorders item_dictionary must call RefileAll for the
 * tabs to follow.
 */
#include "game/inventory/ui_item_slots.hpp"

#include <algorithm>

#include "engine/ui/layout.hpp"
#include "game/combat/weapons/weapon_base.hpp"
#include "game/hub/game_manager.hpp"
#include "game/inventory/cells.hpp"
#include "game/inventory/equip_slots.hpp"
#include "game/inventory/item_ui_element.hpp"
#include "game/inventory/sort_tab.hpp"

namespace isles {
namespace {

constexpr float kAllTabRowHeight = 137.08F;

// In the order of the equip slots.
constexpr BagTab kWeaponTabs[] = {BagTab::Hand, BagTab::Weapon, BagTab::Fruit};
constexpr BagTab kCosmeticTabs[] = {BagTab::CosmeticHat, BagTab::CosmeticHair, BagTab::CosmeticCoat,
                                    BagTab::CosmeticBody};

ItemUIElement* TileIn(const Object& cell) {
  return cell.children().empty() ? nullptr : cell.children().front()->Find<ItemUIElement>();
}

}  // namespace

Tiles& UIItemSlots::TilesOf(BagTab tab) {
  return tab == BagTab::All ? item_dictionary : tab_tables_[static_cast<std::size_t>(tab) - 1];
}

int UIItemSlots::RowsOf(BagTab tab) {
  // Rounds up, so that a part-filled row counts: 7 tiles give (7 + 2) / 3 = 3 rows, and no tiles
  // give 0.
  return (static_cast<int>(TilesOf(tab).size()) + kColumns - 1) / kColumns;
}

void UIItemSlots::UIStart() {
  for (const Object* cell : parent_hold_all_slots->all_slots) {
    if (ItemUIElement* tile = TileIn(*cell)) ManuallyUIStart(*tile);
  }
  ResizeContentRect();
}

void UIItemSlots::AddNewItem(ItemUIElement& tile) {
  // The cell has to be listed before the tile is registered, since NumberTiles finds tiles only
  // through the listed cells.
  parent_hold_all_slots->all_slots.push_back(&tile.cell());
  ManuallyUIStart(tile);
  sortTab->PressFirstTab();
  contentGridLayoutGroup->SetEnabled(true);
}

void UIItemSlots::ManuallyUIStart(ItemUIElement& tile) {
  tile.temp_unique_id = DontDestroyGameManager::instance->GetNextTempUniqueID();
  item_dictionary.push_back(&tile);
  SortItemType(tile);
  NumberTiles();
}

void UIItemSlots::SortItemType(ItemUIElement& tile) {
  // A cosmetic lands in two tables, its own slot's and the one for all cosmetics; without a slot
  // it is only in the latter. Blank tiles match no branch and show under All alone.
  if (const auto* weapon = tile.ItemAs<ItemWeapon>()) {
    TilesOf(kWeaponTabs[weapon->item_player_weapon->WeaponSlotIndex()]).push_back(&tile);
  } else if (tile.ItemAs<ItemAccessory>() != nullptr) {
    TilesOf(BagTab::Accessory).push_back(&tile);
  } else if (const auto* cosmetic = tile.ItemAs<ItemCosmetic>()) {
    TilesOf(BagTab::Cosmetic).push_back(&tile);
    const int slot = UICosmeticSlots::GetCosmeticSlot(cosmetic->slot_type);
    if (slot >= 0) TilesOf(kCosmeticTabs[slot]).push_back(&tile);
  }
}

void UIItemSlots::RefileAll() {
  // Emptied first, or each tile would be listed twice. Refilling from item_dictionary gives every
  // tab the same order as the whole bag.
  for (Tiles& table : tab_tables_) table.clear();
  for (ItemUIElement* tile : item_dictionary) SortItemType(*tile);
}

void UIItemSlots::Forget(ItemUIElement& tile) {
  std::erase(item_dictionary, &tile);
  for (Tiles& table : tab_tables_) std::erase(table, &tile);
}

void UIItemSlots::RemoveCell(Object& cell) {
  std::erase(parent_hold_all_slots->all_slots, &cell);
  NumberTiles();
}

void UIItemSlots::NumberTiles() {
  int index = 0;
  for (const Object* cell : parent_hold_all_slots->all_slots) {
    if (ItemUIElement* tile = TileIn(*cell)) tile->slot_index = index;
    // Counts cells without a tile too, so slot_index is a position in all_slots, as MoveToCell
    // expects.
    ++index;
  }
}

void UIItemSlots::MoveToCell(ItemUIElement& tile, int index) {
  Object& cell = *parent_hold_all_slots->all_slots[static_cast<std::size_t>(index)];
  // The displaced tile moves first, while the other tile's old cell and slot_index can still be
  // read. The index must be within all_slots; it is not checked here.
  if (ItemUIElement* displaced = TileIn(cell)) {
    displaced->object().SetParent(&tile.cell(), Keep::kLocalPlacement);
    displaced->slot_index = tile.slot_index;
  }
  tile.object().SetParent(&cell, Keep::kLocalPlacement);
  tile.slot_index = index;
  // It was a spare cell, or the cell of an eaten fruit.
  if (!cell.active_self()) {
    cell.SetActive(true);
    // The grid is normally off, so a cell that has just been shown needs a fresh layout pass to be
    // placed.
    RegroupContentGrid();
  }
}

void UIItemSlots::ResizeContentRect() {
  sortTab->ResizeContentRect(ShowEmptySlot(), kAllTabRowHeight);
}

void UIItemSlots::CutoffContentRect(int lines) {
  sortTab->MinusContentRect(lines, kAllTabRowHeight);
}

int UIItemSlots::ShowEmptySlot() {
  const int in_last_row = static_cast<int>(item_dictionary.size()) % kColumns;
  // With 7 tiles, one is in the last row, so 5 spare cells show: 2 complete that row and 3 make
  // another, 4 rows in all. With 6 tiles the last row is full, so all 6 spares show as two rows,
  // again 4.
  ShowSpareCells(kSpareCells - in_last_row);
  return RowsOf(BagTab::All) + (in_last_row == 0 ? 2 : 1);
}

void UIItemSlots::ShowSpareCells(int count) {
  int index = 0;
  // Takes the last six cells to be the spare ones, so the list must hold at least six and the
  // tiles must come before them.
  for (Object* cell : std::span(parent_hold_all_slots->all_slots).last(kSpareCells)) {
    cell->SetActive(index++ < count);
  }
}

void UIItemSlots::RegroupContentGrid() {
  contentGridLayoutGroup->SetEnabled(true);
  // Drops a pending switch-off, which would otherwise cut short the frame that this new change
  // needs.
  disable_grid_routine_.Stop();
  disable_grid_routine_ = StartRoutine(DelayDisableGrid());
}

Routine UIItemSlots::DelayDisableGrid() {
  co_await NextFrame();
  contentGridLayoutGroup->SetEnabled(false);
}

}  // namespace isles
