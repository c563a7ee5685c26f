/*
 * Gives enum values their text and items their sorting order. The name tables are indexed by enum
 * value, so they must list every enumerator in the order of its declaration.
 */
#include "game/items/item.hpp"

namespace isles {

std::string_view NameOf(Rarity rarity) {
  constexpr std::string_view kNames[] = {"Empty", "Common", "Uncommon", "Rare", "Legendary"};
  return kNames[static_cast<int>(rarity)];
}

std::string_view NameOf(ItemCosmeticType type) {
  constexpr std::string_view kNames[] = {"Body", "Hat", "Hair", "Coat", "ItemHat", "ItemCoat"};
  return kNames[static_cast<int>(type)];
}

bool SortsBefore(const ItemBase_SO& a, const ItemBase_SO& b) {
  // Compares enum values, so Rarity must stay declared from lowest to highest.
  if (a.item_rarity != b.item_rarity) return a.item_rarity > b.item_rarity;
  return a.item_name < b.item_name;
}

}  // namespace isles
