#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

class ItemUIElement;
class ParentHoldSlot;
class SortTab;
namespace ui {
class GridLayout;
}

// The first six are the inventory's tabs, in order; the wardrobe has `Cosmetic` and the last four.
enum class BagTab {
  All,
  Hand,
  Weapon,
  Fruit,
  Accessory,
  Cosmetic,
  CosmeticHat,
  CosmeticHair,
  CosmeticCoat,
  CosmeticBody,
};

using Tiles = std::vector<ItemUIElement*>;

// The bag's grid: its tiles, the tiles of each tab, and the cells that hold them. There are always
// six more cells than tiles.
class UIItemSlots final : public Component {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kSpareCells = 6;
  // A bag that would be left with fewer tiles keeps a blank one in place of an eaten fruit.
  static constexpr int max_bag_start_slot = 12;

  ParentHoldSlot* parent_hold_all_slots = nullptr;
  SortTab* sortTab = nullptr;
  // Enabled only for the frame after a change.
  ui::GridLayout* contentGridLayoutGroup = nullptr;
  // The third weapon slot.
  ItemUIElement* fruit_item_slot = nullptr;

  // Every tile, blank ones too, in the order of the last sort.
  Tiles item_dictionary;

  // The tiles that a tab shows, and how many rows they take.
  Tiles& TilesOf(BagTab tab);
  int RowsOf(BagTab tab);

  // Registers the tiles that the grid was built with.
  void UIStart();
  // Takes in a tile whose cell is the grid's last child, and shows the All tab.
  void AddNewItem(ItemUIElement& tile);
  // Registers a tile that is in one of the cells, under a new id.
  void ManuallyUIStart(ItemUIElement& tile);
  // Files the tiles under their tabs anew.
  void RefileAll();
  // Takes the tile out of every table, and a cell out of the list.
  void Forget(ItemUIElement& tile);
  void RemoveCell(Object& cell);
  // Moves the tile into cell `index`, and the tile that is there into the cell that this leaves.
  void MoveToCell(ItemUIElement& tile, int index);

  // Sets the scroll height of the All tab, and takes rows off it.
  void ResizeContentRect();
  void CutoffContentRect(int lines);
  // Shows the spare cells that complete the last row and one more; gives the number of rows.
  int ShowEmptySlot();
  void HideAllEmptySlot() { ShowSpareCells(0); }
  void RegroupContentGrid();

 private:
  void OnEnable() override { RegroupContentGrid(); }

  void SortItemType(ItemUIElement& tile);
  void NumberTiles();
  void ShowSpareCells(int count);
  Routine DelayDisableGrid();

  // For each tab but the first.
  std::array<Tiles, static_cast<int>(BagTab::CosmeticBody)> tab_tables_;
  RoutineHandle disable_grid_routine_;
};

}  // namespace isles
