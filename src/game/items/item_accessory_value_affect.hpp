#pragma once

#include "engine/scene/component.hpp"
#include "game/items/accessory.hpp"

namespace isles {

class EntityBase;
class UIAccessorySlots;

// Turns the two worn accessories into the player's bonuses.
class ItemAccessoryValueAffect final : public Component {
 public:
  EntityBase* player = nullptr;
  UIAccessorySlots* accessory_inventory = nullptr;

  // Bonuses to the maxima count at once. Those to Defense and Melee reach the maxima only when the
  // player next works them out: at a level, a stat point or a revival.
  void ReCaculateAllAccessoryInventory();
  // For a restored game: those to Defense and Melee count at once too.
  void ApplyAtStart();
  // A percentage is of the spent points or of the base maximum, so bonuses do not compound.
  void ApplyAccessoryStat(AllAttributeName attribute_name, int value_modify, bool isPercent);
  static int ReCaculateValue(int value, bool isPercent, int source_value);
};

}  // namespace isles
