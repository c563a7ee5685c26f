#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/items/item.hpp"

namespace isles {

class BlackImageClick;
class ConfirmEatFruit;
class CosmeticButton;
class GemShopManager;
class InformationItemUI;
class ItemUIElement;
class ItemUIInteractButton;
class PlayerItemBagManager;
class ShopItemManager;
class SortTab;
class UI_StatScreen;
class WeaponObjectPart;
class WeaponSlotUI;

// The inventory screen. It is built shown, so that it starts with the scene: it then refills the
// bag by replaying the saved purchases without payment, and hides itself.
class PlayerInventoryScreen final : public Component {
 public:
  PlayerItemBagManager* player_bag = nullptr;
  ItemUIInteractButton* item_btn = nullptr;
  InformationItemUI* item_information = nullptr;
  ConfirmEatFruit* confirmEatFruit = nullptr;
  CosmeticButton* cosmeticButton = nullptr;
  UI_StatScreen* ui_stat_screen = nullptr;
  BlackImageClick* black_bg = nullptr;
  // The catalogues that saved ids are looked up in.
  ShopItemManager* shopManager = nullptr;
  GemShopManager* gemShopManager = nullptr;
  // Where a new player's weapon is drawn from.
  WeaponSlotUI* firt_slot = nullptr;
  // What blank tiles hold.
  const ItemBase_SO* EmptyObject = nullptr;
  // The backgrounds of equip slots.
  std::map<Rarity, const ui::Sprite*> equip_frames;

  // The weapon whose bonus the stat screen previews.
  WeaponObjectPart* last_weapon_selected = nullptr;

  // True once the bag holds what was saved: only then is it worth saving.
  bool restored() const { return restored_; }
  void ActiveInventory();
  void DeactiveInventory();
  // Moves the highlight.
  void SelectSlot(ItemUIElement& tile);

 private:
  // Makes the tile of a saved id, or gives null for one that the shop does not have.
  using Purchase = ItemUIElement* (PlayerInventoryScreen::*)(const std::string& id) const;

  void OnStart() override;

  // False if an id had to be skipped.
  bool Restore(const std::vector<std::string>& ids, const std::vector<bool>& equipped,
               Purchase purchase) const;
  ItemUIElement* FromItemShop(const std::string& id) const;
  ItemUIElement* FromGemShop(const std::string& id) const;

  ItemUIElement* slot_selected_ = nullptr;
  bool restored_ = false;
};

// Opens the inventory on its All tab, and closes it or the wardrobe.
class InventoryOpenButton final : public Component {
 public:
  PlayerInventoryScreen* playerInventoryScreen = nullptr;
  SortTab* sortTabInventory = nullptr;
  bool IsInventoryScreenOpen = false;

  void ToggleInventory();
};

}  // namespace isles
