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
  for (WeaponObjectPart* weapon : ListPlayerWeapon) {
    PlayerWeaponDict[weapon->weaponBase->weapon_ui_so->unique_item_id] = weapon;
  }
}

WeaponObjectPart* DontDestroyPlayerWeaponBag::GetWeaponObjectPart(
    std::string_view weapon_unique_name_id) const {
  // Not the dictionary: the shop asks while the scene is being built.
  for (WeaponObjectPart* weapon : ListPlayerWeapon) {
    if (weapon->weaponBase->weapon_ui_so->unique_item_id == weapon_unique_name_id) return weapon;
  }
  return nullptr;
}

}  // namespace isles
