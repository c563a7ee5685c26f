#pragma once

#include <string_view>

#include "content/inventory/inventory.hpp"
#include "game/inventory/appearance_managers.hpp"
#include "game/inventory/item_ui_element.hpp"

// The pieces of the inventory screen; only its own builder uses them.
namespace isles::inventory_parts {

inline constexpr Vec2 kInformationSize{500.0F, 300.0F};

// The scrolling grid, with the blank tiles that a new bag has.
ui::ScrollView& AddBagGrid(Object& parent, const ui::Placement& place, PlayerItemBagManager& bag);
// A free equip slot, which shows a faint `icon` of what belongs in it.
ItemUIElement& AddEquipSlot(Object& parent, const ui::Placement& place, std::string_view icon,
                            ItemType type, PlayerInventoryScreen& screen);

// The panel, hidden, and its action button.
void AddInformation(Object& parent, Inventory& inventory);
void AddFruitConfirmation(Object& popups, const Inventory& inventory, Object& doll);

// Gives a figure of the player's model the managers of its pieces.
Appearance AddAppearance(Object& figure);

struct Preview {
  // The picture of the figure, which the wardrobe moves and enlarges.
  Object* doll = nullptr;
  Appearance appearance;
};
// A second figure, filmed out of the world's sight and shown on `stage`, where fingers turn it.
Preview AddPreview(Object& stage);

}  // namespace isles::inventory_parts
