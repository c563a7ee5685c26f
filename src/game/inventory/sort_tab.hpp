#pragma once

#include <vector>

#include "game/hud/tab_bar.hpp"
#include "game/inventory/ui_item_slots.hpp"

namespace isles {

class PlayerItemBagManager;
namespace ui {
class ScrollView;
}

// One tab beside the bag.
class MyTabButton final : public SlidingTab {
 public:
  SortTab* sortTab = nullptr;
  BagTab shows = BagTab::All;

  // Selects it and shows its tiles, also when it is selected already.
  void TabPress();
};

// A bar of tabs beside the bag, which also sets how far the bag scrolls. The inventory has one and
// the wardrobe another. It starts on its first tab.
class SortTab final : public Component {
 public:
  PlayerItemBagManager* playerItemBagManager = nullptr;
  ui::ScrollView* scroll = nullptr;
  std::vector<MyTabButton*> tab_list;
  // How far the selected tab pushes the later ones down.
  float end_plus_num = 22.0F;
  float between_item_spacing = 12.0F;
  float top_spacing = 25.0F;
  float bottom_spacing = 20.0F;

  bool IsFirstTabSelected() const { return selected_index_ == 0; }
  void PressFirstTab() const { tab_list.front()->TabPress(); }
  // A change of tab scrolls back to the top.
  void PressTab(int index);
  void ResizeContentRect(int lines, float rowHeight) const;
  void MinusContentRect(int lines, float rowHeight) const;

 private:
  void OnCreate() override { ShowSelection(); }
  void ShowSelection() const;
  float HeightOf(int lines, float rowHeight) const;

  int selected_index_ = 0;
};

using SortTabCosmetic = SortTab;

}  // namespace isles
