#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace isles {

class WeaponObjectPart;

// Every weapon that the player can come to own, by its item's id.
class DontDestroyPlayerWeaponBag final : public Component {
 public:
  static inline Ref<DontDestroyPlayerWeaponBag> instance;

  std::map<std::string, WeaponObjectPart*, std::less<>> PlayerWeaponDict;

  // In place of any other with its id.
  void Register(WeaponObjectPart& weapon);
  // Null for an id that is not a weapon's.
  WeaponObjectPart* GetWeaponObjectPart(std::string_view weapon_unique_name_id) const;

 private:
  void OnCreate() override;
};

}  // namespace isles
