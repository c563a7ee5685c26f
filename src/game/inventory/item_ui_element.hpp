#pragma once

#include "engine/scene/component.hpp"
#include "game/items/item.hpp"

namespace isles {

class InformationItemUI;
class ItemUIElement;
class ItemUIInteractButton;
class PlayerInventoryScreen;
class WeaponObjectPart;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

enum class ItemType { Common, Weapon, Accesory, Cosmetic, Empty };
// Where a tile lives: in a shop, in the bag's grid, or in one of the three holders of equip slots.
enum class UIScreen {
  ShopScreen,
  ItemInventory,
  WeaponInventory,
  AccessoryInventory,
  CosmeticInventory,
};

// The small print on a tile.
class ItemUIDetail final : public Component {
 public:
  ItemUIElement* item_ui_element = nullptr;
  // Optional, since items do not stack.
  ui::Text* item_count = nullptr;
  Object* mastery_dark_bg = nullptr;
  ui::Text* item_level_mastery = nullptr;
  Object* equipped = nullptr;

  void DrawItemLevelMastery(int level);
  void HideLevelMastery();
  void ReDrawItemCount() const;
};

// One item tile. In the bag it is the item itself: there is one for every purchase, and it is saved
// with its equipped flag. In an equip slot it mirrors the bag tile whose item is in use.
class ItemUIElement final : public Component {
 public:
  // Shared by all tiles.
  PlayerInventoryScreen* playerInventoryScreen = nullptr;
  ItemUIInteractButton* item_interact_button = nullptr;
  InformationItemUI* informationItem = nullptr;

  // Its press is to be bound to `SelectThisItem`.
  ui::Button* selectButton = nullptr;
  Object* selected = nullptr;
  // All that shows of it; hidden for a cosmetic among the other items.
  Object* normal_bg = nullptr;
  ui::Image* Background = nullptr;
  // Optional: shown in place of a missing icon.
  Object* bg_icon = nullptr;
  ui::Image* item_image = nullptr;
  ItemUIDetail* item_detail = nullptr;

  UIScreen screen = UIScreen::ItemInventory;
  ItemType type = ItemType::Empty;
  // Null only in an equip slot that is free.
  const ItemBase_SO* Item_SO = nullptr;
  WeaponObjectPart* weaponObjectPart = nullptr;
  // In an equip slot: the bag tile that it mirrors. A fruit has none, for it has been eaten.
  ItemUIElement* item_in_inventory = nullptr;
  // The index of its cell.
  int slot_index = 0;
  // Tells it from other tiles of the same item in this run.
  int temp_unique_id = 0;
  int item_count_number = 1;
  bool isOnCosmetic = true;
  bool isEquipped = false;

  // Its item, if that is of this kind.
  template <typename Kind>
  const Kind* ItemAs() const {
    return dynamic_cast<const Kind*>(Item_SO);
  }
  bool IsSlotEmpty() const { return Item_SO == nullptr; }
  bool IsInventoryItem() const { return screen != UIScreen::ShopScreen; }
  Object& cell() const { return *object().parent(); }

  // Makes it a new tile of `item`, with nothing left of what it held before, and draws it.
  void Become(const ItemBase_SO& item, ItemType kind, WeaponObjectPart* weapon_part);
  // Makes a bag tile a blank one.
  void EmptySlot();
  void SetEquipped(bool isEquip);
  void AddItemForSlot(const ItemBase_SO& item, ItemUIElement* bag_tile,
                      WeaponObjectPart* weapon_part);
  void RemoveItemForSlot();
  void TurnOnCosmetic();
  void TurnOffCosmetic();

  // Draws it; in a shop, offers to buy it.
  void ElementStart();
  // Highlights it, describes it on the panel and binds the action button to it.
  void SelectThisItem();

 private:
  void OnEnable() override { UpdateMastery(); }

  void HideItemImage();
  void SetItemImage();
  void SetSlotRarityAndMastery(bool isHideMastery);
  void UpdateMastery();
  void ShowInformation();
  void PreviewWeapon();
  void ClearOtherStat();
  void BindActionButton();
};

}  // namespace isles
