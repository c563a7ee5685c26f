/*
 * Moves one hotbar slot's weapon between equipped, drawn and sheathed. A tap first clears the
 * manager's selection, which sheathes the drawn weapon, and then draws this slot's own unless that
 * type was already in hand. The weapon's kit does the holding and unholding, while the slot
 * switches the mastery panel and the highlight. The slots share `selectedSlotNow` and `isDelaying`
 * through the manager.
 */
#include "game/combat/weapons/weapon_slot_ui.hpp"

#include "engine/ui/image.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/hud/ui_weapon_mastery.hpp"
#include "game/items/item.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// How long after a delayed switch the hotbar still ignores taps.
constexpr float kSettleSeconds = 0.2F;

}  // namespace

void WeaponSlotUI::OnStart() {
  if (weapon == nullptr) childHud_button->SetActive(false);
  DeSelectThisWeapon();
}

bool WeaponSlotUI::CanEquipWeapon(WeaponObjectPart& newWeapon) {
  const WeaponBase& kit = *newWeapon.weaponBase;
  if (kit.WeaponSlotIndex() != slot_number) return false;
  // The old weapon goes only after the slot check has passed, so a refused weapon leaves the slot
  // as it was.
  UnequipWeapon();
  childHud_button->SetActive(true);
  weapon = &newWeapon;
  kit.EquipWeapon(newWeapon);
  weapon_icon->sprite = kit.weapon_ui_so->ui_icon;
  return true;
}

bool WeaponSlotUI::UnequipWeapon() {
  if (weapon == nullptr) return false;
  if (weapon == playerCharacter->Entity_weaponHolding) {
    // Sheathing needs `weapon` still set, so it comes before the pointer is cleared below.
    DeSelectThisWeapon();
    weaponSlotUIManager->selectedSlotNow = nullptr;
  }
  WeaponBase::UnequipWeapon(*weapon);
  weapon = nullptr;
  childHud_button->SetActive(false);
  return true;
}

void WeaponSlotUI::SelectThisWeapon(float time_delay) {
  if (weapon == nullptr) return;
  weapon->weaponBase->HoldWeapon(*weapon, buttons, time_delay);
  // Points spent and accessories put on since it was last drawn count from now.
  weapon->UpdateCurrentValue();
  ShowAsDrawn(true, time_delay);
  weapon->DrawMastery();
}

void WeaponSlotUI::DeSelectThisWeapon(float time_delay) {
  if (weapon == nullptr) {
    // With no weapon there is no kit to do the unholding, so the player's hand is emptied
    // directly.
    playerCharacter->Entity_weaponHolding = nullptr;
    return;
  }
  weapon->weaponBase->UnholdWeapon(*weapon, buttons, time_delay);
  ShowAsDrawn(false, time_delay);
}

void WeaponSlotUI::ShowAsDrawn(bool drawn, float time_delay) {
  ui_weapon_mastery->object().SetActive(drawn);
  image_selected->SetActive(drawn);
  if (time_delay > 0.0F) weapon->StartRoutine(CaculateDelaying(time_delay));
}

Routine WeaponSlotUI::CaculateDelaying(float time_delay) {
  weaponSlotUIManager->isDelaying = true;
  // A delay of 0.5 seconds blocks taps for 0.7.
  co_await Seconds(time_delay + kSettleSeconds);
  weaponSlotUIManager->isDelaying = false;
}

void WeaponSlotUI::WeaponUIClick() {
  WeaponSlotUIManager& hotbar = *weaponSlotUIManager;
  if (weapon == nullptr || hotbar.isDelaying || playerCharacter->IsDeath) return;
  const WeaponObjectPart* held = playerCharacter->Entity_weaponHolding;
  // The hand and the selection must be both empty or both filled; a tap while they disagree is
  // ignored.
  if ((held == nullptr) != (hotbar.selectedSlotNow == nullptr)) return;
  const bool sheathe =
      held != nullptr && held->weaponBase->weaponType == weapon->weaponBase->weaponType;
  hotbar.ClearSelection();
  if (sheathe) return;
  SelectThisWeapon();
  hotbar.selectedSlotNow = this;
}

void WeaponSlotUIManager::ClearSelection() {
  if (selectedSlotNow != nullptr) selectedSlotNow->DeSelectThisWeapon();
  selectedSlotNow = nullptr;
}

}  // namespace isles
