/*
 * Finds the equip tile for an item by turning its kind into an index into a fixed array. All three
 * holders pass through one bounds check, which turns an unknown index into null.
 */
#include "game/inventory/equip_slots.hpp"

#include <span>

#include "game/combat/weapons/weapon_base.hpp"

namespace isles {
namespace {

ItemUIElement* SlotAt(std::span<ItemUIElement* const> slots, int index) {
  return index >= 0 && index < std::ssize(slots) ? slots[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

ItemUIElement* UIWeaponSlots::SlotFor(const ItemWeapon& item) const {
  return SlotAt(weapon_array, item.item_player_weapon->WeaponSlotIndex());
}

ItemUIElement* UIAccessorySlots::SlotFor(const ItemAccessory& item) const {
  return SlotAt(accessory_array, item.accessory.GetAccessorySlotIndex());
}

// The numbers must match the order of `cosmetic_array`. Accessory looks leave the switch and get
// -1, which `SlotAt` turns into null.
int UICosmeticSlots::GetCosmeticSlot(ItemCosmeticType type) {
  switch (type) {
    case ItemCosmeticType::Hat:
      return 0;
    case ItemCosmeticType::Hair:
      return 1;
    case ItemCosmeticType::Coat:
      return 2;
    case ItemCosmeticType::Body:
      return 3;
    case ItemCosmeticType::ItemHat:
    case ItemCosmeticType::ItemCoat:
      break;
  }
  return -1;
}

ItemUIElement* UICosmeticSlots::SlotFor(const ItemCosmetic& item) const {
  return SlotAt(cosmetic_array, GetCosmeticSlot(item.slot_type));
}

}  // namespace isles
