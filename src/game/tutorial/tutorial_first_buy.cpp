/*
 * Plays the first-purchase tutorial as a chain of start and end methods around the shared step_.
 * The starts set the step and point at a control; the ends check the step, close the spotlight and
 * lead on. From the equip step onward the chain may branch: a fruit brings up a question first,
 * and a weapon that did not reach the hotbar skips the last step. temp_weapon_type_, stored when
 * the inventory opens, decides which hotbar slot is shown at the end.
 */
#include <algorithm>
#include <string_view>

#include "engine/ui/controls.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/combat/weapons/weapon_base.hpp"
#include "game/inventory/cells.hpp"
#include "game/inventory/item_ui_element.hpp"
#include "game/tutorial/hand_point_controller.hpp"
#include "game/tutorial/spotlight.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace isles {
namespace {

constexpr std::string_view kStarterWeaponId = "fighting_0001";

// Null when the bag has no weapon but the starter.
ItemUIElement* NewestWeaponTile(const ParentHoldSlot& bag) {
  ItemUIElement* newest = nullptr;
  for (const Object* cell : bag.all_slots) {
    auto* tile = cell->FindInChildren<ItemUIElement>();
    const ItemWeapon* weapon = tile != nullptr ? tile->ItemAs<ItemWeapon>() : nullptr;
    if (weapon == nullptr || weapon->unique_item_id == kStarterWeaponId) continue;
    // The highest temp_unique_id counts as the newest; between equal ids the earlier cell stays.
    if (newest == nullptr || tile->temp_unique_id > newest->temp_unique_id) newest = tile;
  }
  return newest;
}

// Scrolls as little as it takes to show the whole cell.
void ScrollTo(const Object& cell) {
  ui::ScrollView& scroll = *cell.FindInParents<ui::ScrollView>();
  const auto& view = scroll.object().Get<ui::RectTransform>();
  const Rect area = cell.Get<ui::RectTransform>().ScreenRect();
  // For a view from -300 to 300, a cell from -350 to -250 gives below = 50 and above = -550, so
  // the offset grows by 50. A cell from 250 to 350 gives above = 50, and the offset drops by 50. A
  // cell wholly in view leaves both at or under 0, and nothing moves.
  const float below = view.rect().min.y - view.ScreenToLocal(area.min).y;
  const float above = view.ScreenToLocal(area.max).y - view.rect().max.y;
  scroll.SetOffset(scroll.offset() + std::max(below, 0.0F) - std::max(above, 0.0F));
}

}  // namespace

void TutorialManager::FirstBuy_stateOne_start() {
  // The routine runs from the request to the end of the tutorial, so a second request can neither
  // queue nor restart it.
  if (isFirstBuyWeapon || first_buy_routine_.running()) return;
  first_buy_routine_ = StartRoutine(Begin(Step::kCharacterForBag));
}

void TutorialManager::FirstBuy_stateOne_end() {
  // Both tutorials begin on the character button, and the step tells which of them the click
  // belongs to.
  if (step_ != Step::kCharacterForBag) return;
  LeaveCharacterButton(&TutorialManager::FirstBuy_stateTwo_start);
}

void TutorialManager::FirstBuy_stateTwo_start() {
  EnterInventory();
  const ItemUIElement* tile = NewestWeaponTile(*item_holders);
  // With no tile the type falls back to Hand, for which HotbarSlot gives the first slot.
  temp_weapon_type_ = tile != nullptr ? tile->ItemAs<ItemWeapon>()->item_player_weapon->weaponType
                                      : WeaponType::Hand;
  if (tile == nullptr || tile->isEquipped) {
    // With nothing to equip, only the hotbar is left to show.
    step_ = Step::kBack;
    shield->SetActive(false);
    return;
  }
  // The tile is lifted through parent_hold_items and not as a TutorialUI, so Spotlight can't be
  // used and its work is done here. The shield is still up from the character step.
  step_ = Step::kWeaponTile;
  // Once the step has moved on, the check in FirstBuy_stateTwo_end makes a further click on this
  // tile do nothing.
  tile->selectButton->on_click.Add(this, &TutorialManager::FirstBuy_stateTwo_end);
  // Scrolling comes before the lift, because the spotlight takes the cell's position as it is
  // then, and a lifted cell is no longer inside the scroll view.
  ScrollTo(tile->cell());
  parent_hold_items->SetTutorialPointForChild(tile->cell());
  PointAt(tile->object(), Side::kLeft);
}

void TutorialManager::FirstBuy_stateTwo_end() {
  if (step_ != Step::kWeaponTile) return;
  parent_hold_items->ClickedTutorialPointForChild();
  handPointController->EndPoint();
  StartRoutine(AfterDelay(&TutorialManager::FirstBuy_stateThree_start));
}

void TutorialManager::FirstBuy_stateThree_start() {
  Spotlight(Step::kEquip, *equipButton, Side::kLeft);
}

void TutorialManager::FirstBuy_stateThree_end() {
  if (step_ != Step::kEquip) return;
  CloseSpotlight(*equipButton);
  StartRoutine(FirstBuy_stateFour_start());
}

Routine TutorialManager::FirstBuy_stateFour_start() {
  step_ = Step::kBack;
  // The buttons from here on are pointed at but not lifted, so the shield would block them.
  shield->SetActive(false);
  if (button_eat_fruit->active()) {
    // The question covers the back button.
    PointAt(*button_eat_fruit, Side::kRight);
    const Until answered([this] { return !button_eat_fruit->active(); });
    co_await answered;
  }
  // The step may have moved on during the wait, and the hand must not be drawn back to this button
  // then.
  if (step_ == Step::kBack) PointAt(*button_back_inventory, Side::kRight);
}

void TutorialManager::FirstBuy_stateFive_start() {
  if (step_ != Step::kBack) return;
  if (HotbarSlot().object().active_self()) {
    Spotlight(Step::kHotbarSlot, HotbarSlot(), Side::kRight);
    return;
  }
  // The player declined the fruit, or took the weapon off again: there is nothing to press.
  isFirstBuyWeapon = true;
  Finish();
}

void TutorialManager::FirstBuy_stateFive_end() {
  if (step_ != Step::kHotbarSlot) return;
  CloseSpotlight(HotbarSlot());
  // Set before Finish, so that the tutorial already counts as done when a new request could be
  // taken.
  isFirstBuyWeapon = true;
  Finish();
}

TutorialUI& TutorialManager::HotbarSlot() const {
  if (temp_weapon_type_ == WeaponType::Hand) return *slot_first;
  return temp_weapon_type_ == WeaponType::Fruit ? *slot_third : *slot_second;
}

}  // namespace isles
