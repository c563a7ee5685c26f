/*
 * Works the shop, inventory and character screens through `Player::Press`, mostly naming the
 * outcome that proves a press has landed. `Buy` passes on to `Equip` unless a tutorial leads
 * through that part. `SpendStatPoints` goes by the weapon in hand, so a new weapon should be
 * bought and drawn before it runs.
 */
#include "outfit.hpp"

#include <fmt/format.h>

#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/inventory/item_ui_element.hpp"
#include "game/player/player_character.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "player.hpp"

namespace isles::playthrough {
namespace {

// In the order of `AttributeName`.
constexpr std::array kStatRows{"melee", "defense", "sword", "gun", "fruit"};
// One point in so many goes to defence.
constexpr int kDefenceShare = 3;

void Equip(Player& player, const Wish& wish) {
  player.Press("character", {}, player.Shows("close"));
  player.Press(
      "inventory_main_slot",
      [&](const app::Control& control) {
        // Asked only of controls named as a slot, each of which must lie below an `ItemUIElement`.
        return control.object->FindInParents<ItemUIElement>()->Item_SO->unique_item_id == wish.item;
      },
      player.Shows("inventory_detail_equip"));
  if (wish.tab == "fruits") {
    player.Press("inventory_detail_equip", {}, player.Shows("fruit_confirm_yes"));
    player.Press("fruit_confirm_yes");
  } else {
    player.Press("inventory_detail_equip");
  }
  player.Press("close");
}

}  // namespace

void Buy(Player& player, const Wish& wish) {
  const WeaponObjectPart* weapon = player.hero.playerWeaponBag->GetWeaponObjectPart(wish.item);
  // Read before the purchase, which may change the flag. During the tutorial its hand leads
  // through the rest, so closing and equipping are skipped.
  const bool guided = weapon != nullptr && !player.hero.tutorialManager->isFirstBuyWeapon;
  player.TalkTo("item_seller", "shop_tab_select");
  player.Press("shop_tab_select", Player::Within(wish.tab),
               player.Shows("shop_item_select", Player::Within(wish.item)));
  player.Press("shop_item_select", Player::Within(wish.item));
  const int gold = player.gold();
  // Either the gold drops at once or a confirmation shows first.
  player.Press("buy", {}, [&] { return player.gold() < gold || player.Shows("confirm")(); });
  player.diary.Milestone(fmt::format("bought {}", wish.item));
  if (player.fingers.Find("confirm")) player.Press("confirm");
  if (!guided) {
    player.Press("close");
    Equip(player, wish);
  }
  if (weapon != nullptr) player.Wield(*weapon);
}

void SpendStatPoints(Player& player) {
  if (player.hero.StatPointAvailable() == 0) return;
  const AttributeName offence = player.weapon().weaponAttributeName;
  player.Press("character", {}, player.Shows("stat_plus"));
  // With 7 points, those taken at 6 and 3 left go to defence and the other five to offence; one or
  // two points all go to offence. Each press waits until the count has dropped, so a lost tap is
  // not taken for a spent point.
  for (int left = player.hero.StatPointAvailable(); left > 0; --left) {
    const AttributeName stat = left % kDefenceShare == 0 ? AttributeName::Defense : offence;
    player.Press("stat_plus", Player::Within(kStatRows.at(static_cast<int>(stat))),
                 [&] { return player.hero.StatPointAvailable() < left; });
  }
  player.Press("close");
}

}  // namespace isles::playthrough
