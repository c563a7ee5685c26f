#pragma once

#include "content/widgets/widgets.hpp"

namespace isles {

class InventoryOpenButton;
class PlayerCharacter;
class PlayerInventoryScreen;
class PlayerItemBagManager;

// What later builders need of the inventory and wardrobe screen: `world.Get<Inventory>()`.
struct Inventory {
  // Its two shops and its stat screen are for their own builders to set.
  PlayerInventoryScreen* screen = nullptr;
  PlayerItemBagManager* bag = nullptr;
  InventoryOpenButton* open_button = nullptr;
  // An empty 500 x 764, shown in the inventory and not in the wardrobe.
  Object* stat_place = nullptr;
  widgets::Button action_button;
  widgets::Button close_button;
};

// After the sea and the HUD, and after the player has its model, wallet and hotbar.
PlayerInventoryScreen& BuildInventory(World& world, PlayerCharacter& player);

}  // namespace isles
