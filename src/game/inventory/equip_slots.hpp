#pragma once

#include <array>

#include "engine/scene/component.hpp"
#include "game/items/item.hpp"

namespace isles {

class ItemUIElement;

// The three holders of equip slots. `SlotFor` gives the tile that an item goes to, or null for an
// item that has none.

class UIWeaponSlots final : public Component {
 public:
  // Hand, sword or gun, fruit.
  std::array<ItemUIElement*, 3> weapon_array{};

  ItemUIElement* SlotFor(const ItemWeapon& item) const;
};

class UIAccessorySlots final : public Component {
 public:
  // Head, coat.
  std::array<ItemUIElement*, 2> accessory_array{};

  ItemUIElement* SlotFor(const ItemAccessory& item) const;
};

class UICosmeticSlots final : public Component {
 public:
  // Hat, hair, coat, body.
  std::array<ItemUIElement*, 4> cosmetic_array{};

  // -1 for the looks of accessories.
  static int GetCosmeticSlot(ItemCosmeticType type);
  ItemUIElement* SlotFor(const ItemCosmetic& item) const;
};

}  // namespace isles
