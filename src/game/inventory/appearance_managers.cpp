/*
 * Turns a cosmetic item into a change of piece on both the player and the preview figure. The
 * item's slot type picks the manager and the look to pass; taking the item off passes `Default`
 * instead. Hats and coats also switch the parent object of the matching accessory pieces, so the
 * accessory's own choice survives being covered.
 */
#include "game/inventory/appearance_managers.hpp"

#include "game/items/item.hpp"

namespace isles {
namespace {

void DressFigure(const Appearance& figure, const ItemCosmetic& item, bool wear) {
  // One template serves all slot types, as each pairs a manager with its own look type. The item's
  // look is tested even when taking off, so an `Empty` one doesn't reset the figure.
  const auto change = [wear]<typename Manager, typename Look>(
                          Manager* manager, void (Manager::*switch_to)(Look), Look look) {
    if (look != Look::Empty) (manager->*switch_to)(wear ? look : Look::Default);
  };
  switch (item.slot_type) {
    case ItemCosmeticType::Body:
      return change(figure.playerBodyManager, &PlayerBodyManager::SwitchBody, item.player_body);
    case ItemCosmeticType::Hat:
      return change(figure.playerHatManager, &PlayerHatManager::SwitchHat, item.player_hat);
    case ItemCosmeticType::Hair:
      return change(figure.playerHairManager, &PlayerHairManager::SwitchHair, item.player_hair);
    case ItemCosmeticType::Coat:
      return change(figure.playerCoatManager, &PlayerCoatManager::SwitchCoat, item.player_coat);
    case ItemCosmeticType::ItemHat:
      return change(figure.playerItemHatManager, &PlayerItemHatManager::SwitchItemHat,
                    item.player_item_hat);
    case ItemCosmeticType::ItemCoat:
      return change(figure.playerItemCoatManager, &PlayerItemCoatManager::SwitchItemCoat,
                    item.player_item_coat);
  }
}

}  // namespace

void PlayerHatManager::SwitchHat(PlayerHat hat) {
  playerItemHatManager->TurnOffItemHat();
  Show(hat);
  // `Default` uncovers the accessory hat, with whichever piece was last chosen for it, even one
  // chosen while it was covered.
  if (hat == PlayerHat::Default) playerItemHatManager->TurnOnItemHat();
}

void PlayerCoatManager::SwitchCoat(PlayerCoat coat) {
  playerItemCoatManager->TurnOffItemCoat();
  Show(coat);
  if (coat == PlayerCoat::Default) playerItemCoatManager->TurnOnItemCoat();
}

void PlayerCosmeticManager::Dress(const ItemCosmetic& cosmetic, bool wear) const {
  DressFigure(player, cosmetic, wear);
  DressFigure(paperdoll, cosmetic, wear);
}

}  // namespace isles
