#pragma once

#include <vector>

namespace isles {

enum class AccessorySlot { Head, Coat, CosmeticHat, CosmeticBody };
// What a bonus can name. It starts with the five stats, in the order of `AttributeName`.
enum class AllAttributeName {
  Melee,
  Defense,
  Sword,
  Gun,
  Fruit,
  CurrentHP,
  MaxHP,
  CurrentMana,
  MaxMana,
};

struct AccessoryStat {
  AllAttributeName attributeName = AllAttributeName::Melee;
  bool isPercentBonusValue = false;
  int statBonusValue = 0;
};

// What wearing an accessory does.
struct AccessoryBase_SO {
  AccessorySlot accessoryType = AccessorySlot::Head;
  std::vector<AccessoryStat> stat_bonus_list;

  // The accessory tile that it goes to, or -1.
  int GetAccessorySlotIndex() const {
    if (accessoryType == AccessorySlot::Head) return 0;
    return accessoryType == AccessorySlot::Coat ? 1 : -1;
  }
};

}  // namespace isles
