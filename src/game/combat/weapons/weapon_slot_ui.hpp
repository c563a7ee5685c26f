#pragma once

#include "engine/scene/component.hpp"
#include "game/combat/weapons/weapon_base.hpp"

namespace isles {

class PlayerCharacter;
class UI_WeaponMastery;
class WeaponSlotUIManager;
namespace ui {
class Image;
}

// One of the hotbar's three slots. It holds a weapon of its type, and a tap draws or sheathes it.
class WeaponSlotUI final : public Component {
 public:
  int slot_number = 0;
  WeaponSlotUIManager* weaponSlotUIManager = nullptr;
  PlayerCharacter* playerCharacter = nullptr;
  UI_WeaponMastery* ui_weapon_mastery = nullptr;
  SkillButtons buttons{};
  // Shown while the slot holds a weapon; not this component's own object.
  Object* childHud_button = nullptr;
  Object* image_selected = nullptr;
  ui::Image* weapon_icon = nullptr;

  WeaponObjectPart* weapon = nullptr;

  // Puts the weapon here, sheathed, in place of any other; false if it belongs in another slot.
  bool CanEquipWeapon(WeaponObjectPart& newWeapon);
  // False if the slot was empty.
  bool UnequipWeapon();
  // Draws and sheathes. Both leave `selectedSlotNow` to the caller.
  void SelectThisWeapon(float time_delay = WeaponBase::kAtOnce);
  void DeSelectThisWeapon(float time_delay = WeaponBase::kAtOnce);
  void WeaponUIClick();

 private:
  void OnStart() override;
  void ShowAsDrawn(bool drawn, float time_delay);
  Routine CaculateDelaying(float time_delay);
};

// The hotbar. The weapon of the selected slot is the one in the player's hands.
class WeaponSlotUIManager final : public Component {
 public:
  WeaponSlotUI* slotFirst = nullptr;
  WeaponSlotUI* slotSecond = nullptr;
  WeaponSlotUI* slotThird = nullptr;
  WeaponSlotUI* selectedSlotNow = nullptr;
  // A delayed switch is under way.
  bool isDelaying = false;

  // Sheathes whatever is drawn.
  void ClearSelection();
};

}  // namespace isles
