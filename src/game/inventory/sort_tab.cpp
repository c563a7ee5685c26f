/*
 * Ties the tab bar to the bag: a press moves the selection, has the bag show that tab's tiles and
 * sizes the scroll content to the rows they fill. TabPress stops short for the All tab, whose
 * height UIItemSlots works out because it includes spare rows.
 */
#include "game/inventory/sort_tab.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/inventory/player_item_bag_manager.hpp"

namespace isles {
namespace {

constexpr float kFilteredRowHeight = 134.0F;

}  // namespace

void MyTabButton::TabPress() {
  sortTab->PressTab(tab_index);
  PlayerItemBagManager& bag = *sortTab->playerItemBagManager;
  bag.SwitchToTab(shows);
  if (shows == BagTab::All) return;
  bag.item_inventory->HideAllEmptySlot();
  sortTab->ResizeContentRect(bag.item_inventory->RowsOf(shows), kFilteredRowHeight);
}

void SortTab::PressTab(int index) {
  // Pressing the selected tab again keeps the scroll position.
  if (index == selected_index_) return;
  selected_index_ = index;
  scroll->StopMovement();
  scroll->SetOffset(0.0F);
  ShowSelection();
}

void SortTab::ShowSelection() const { SelectTab(tab_list, selected_index_, {0.0F, -end_plus_num}); }

void SortTab::ResizeContentRect(int lines, float rowHeight) const {
  scroll->content->SetHeight(top_spacing + HeightOf(lines, rowHeight));
}

void SortTab::MinusContentRect(int lines, float rowHeight) const {
  scroll->content->SetHeight(scroll->content->height() - HeightOf(lines, rowHeight));
}

// With the space below them.
float SortTab::HeightOf(int lines, float rowHeight) const {
  // Gaps lie only between rows: 4 rows of 134 with the default spacing give 536 + 36 + 20 = 592,
  // and ResizeContentRect adds 25 on top for 617.
  const auto count = static_cast<float>(lines);
  return count * rowHeight + between_item_spacing * (count - 1.0F) + bottom_spacing;
}

}  // namespace isles
