#pragma once

#include <string>
#include <vector>

#include "content/inventory/inventory.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/save/records.hpp"
#include "play/spending_test.hpp"

namespace isles {

// A fixture for tests of the bag.
class BagTest : public SpendingTest {
 protected:
  // Starts a game whose save has this much gold and these items; the first of them is equipped.
  void StartOwning(int gold, const std::vector<std::string>& items,
                   const std::vector<std::string>& cosmetics = {});

  PlayerItemBagManager& bag() { return *world().Get<Inventory>().bag; }
  // As it would be saved.
  InventoryData Contents();
  // The ids of the tiles that show, in the order of their cells.
  std::vector<std::string> ShownIds();
  // The pieces of the player's model that show, below `figure`.
  static std::vector<std::string> PiecesOf(const Object& figure);

  // These touch the middle of a rectangle, after scrolling it into view, and wait one frame.
  void Touch(const Object& control);
  void TouchTile(std::string_view id);
  // Selects the tile and presses the action button.
  void Equip(std::string_view id);
};

}  // namespace isles
