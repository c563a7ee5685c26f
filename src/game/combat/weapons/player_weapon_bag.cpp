/*
 * Keeps one bag alive across scenes and looks weapons up by item id, holding plain pointers that
 * it does not own.
 */
#include "game/combat/weapons/player_weapon_bag.hpp"

#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/items/item.hpp"

namespace isles {

void DontDestroyPlayerWeaponBag::OnCreate() {
  if (instance) {
    object().Destroy();
  } else {
    instance = this;
    object().KeepAcrossScenes();
  }
}

void DontDestroyPlayerWeaponBag::Register(WeaponObjectPart& weapon) {
  // The id comes from `weapon_ui_so`, so the weapon's kit must have one.
  PlayerWeaponDict[weapon.weaponBase->weapon_ui_so->unique_item_id] = &weapon;
}

WeaponObjectPart* DontDestroyPlayerWeaponBag::GetWeaponObjectPart(
    std::string_view weapon_unique_name_id) const {
  const auto found = PlayerWeaponDict.find(weapon_unique_name_id);
  return found != PlayerWeaponDict.end() ? found->second : nullptr;
}

}  // namespace isles
