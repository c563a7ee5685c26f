/*
 * Rebuilds the player's accessory bonuses from nothing on every call, rather than adding or taking
 * off one item's share. All bonuses are zeroed, each worn accessory's stats are summed into them,
 * and the player then refreshes HP, mana and restoring. A table of member pointers links each
 * attribute to its bonus and its base.
 */
#include "game/items/item_accessory_value_affect.hpp"

#include <array>

#include "game/entity/entity_base.hpp"
#include "game/inventory/equip_slots.hpp"
#include "game/inventory/item_ui_element.hpp"

namespace isles {
namespace {

// What a bonus adds to, and what its percentage is of.
struct Modifier {
  AllAttributeName name;
  int EntityBase::*bonus;
  int EntityBase::*base;
};

// CurrentHP and CurrentMana have no row, so a stat that names them adds nothing. The array size
// must match the rows: a missing one would be filled with null member pointers, which the reset
// loop would follow.
constexpr std::array<Modifier, 7> kModifiers{{
    {AllAttributeName::Melee, &EntityBase::_melee_ac_modify, &EntityBase::_sp_Melee},
    {AllAttributeName::Defense, &EntityBase::_defense_ac_modify, &EntityBase::_sp_Defense},
    {AllAttributeName::Sword, &EntityBase::_sword_ac_modify, &EntityBase::_sp_Sword},
    {AllAttributeName::Gun, &EntityBase::_gun_ac_modify, &EntityBase::_sp_Gun},
    {AllAttributeName::Fruit, &EntityBase::_fruit_ac_modify, &EntityBase::_sp_Fruit},
    {AllAttributeName::MaxHP, &EntityBase::entityCurrentMaxHP_ac_modify,
     &EntityBase::entityCurrentMaxHP},
    {AllAttributeName::MaxMana, &EntityBase::entityCurrentMaxMana_ac_modify,
     &EntityBase::entityCurrentMaxMana},
}};

}  // namespace

void ItemAccessoryValueAffect::ReCaculateAllAccessoryInventory() {
  for (const Modifier& modifier : kModifiers) player->*modifier.bonus = 0;
  for (const ItemUIElement* slot : accessory_inventory->accessory_array) {
    const auto* item = slot->ItemAs<ItemAccessory>();
    // An empty slot holds another kind of item and is skipped.
    if (item == nullptr) continue;
    for (const AccessoryStat& stat : item->accessory.stat_bonus_list) {
      ApplyAccessoryStat(stat.attributeName, stat.statBonusValue, stat.isPercentBonusValue);
    }
  }
  // Called with zero, and only once the sums are complete, so that the refresh works with the
  // final bonuses.
  player->ChangeCurrentHP(player, 0);
  player->ChangeCurrentMana(0);
  player->StartRestore();
}

void ItemAccessoryValueAffect::ApplyAtStart() {
  ReCaculateAllAccessoryInventory();
  // Works the first pass's Defense and Melee bonuses into the maxima. The second pass starts from
  // zero again, so nothing is counted twice.
  player->UpdateCurrentValue();
  // The percentages are of the maxima that have just been raised.
  ReCaculateAllAccessoryInventory();
}

void ItemAccessoryValueAffect::ApplyAccessoryStat(AllAttributeName attribute_name, int value_modify,
                                                  bool isPercent) {
  for (const Modifier& modifier : kModifiers) {
    if (modifier.name != attribute_name) continue;
    player->*modifier.bonus += ReCaculateValue(value_modify, isPercent, player->*modifier.base);
  }
}

int ItemAccessoryValueAffect::ReCaculateValue(int value, bool isPercent, int source_value) {
  if (!isPercent) return value;
  // 20 percent of a base of 250 is 2.5 * 20 = 50, while a flat 20 stays 20 whatever the base.
  return ToInt(static_cast<float>(source_value) / 100.0F * static_cast<float>(value));
}

}  // namespace isles
