#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/hud/tab_bar.hpp"
#include "game/shops/shop_parts.hpp"

namespace isles {

class BlackImageClick;
class ItemUIElement;
class PlayerItemBagManager;
class ShopItemManager;
class TutorialManager;
class WeaponObjectPart;

// The last four are the shop's tabs, in order.
enum class ShopItemType { FightingStyle, Sword, Fruit, Head, Coat };

// Lists a weapon's skills, centred however many there are: one takes the middle of the three full
// rows, two the half rows that lie between those, three the full rows. Other items show none.
struct SkillList {
  struct Row {
    Object* object = nullptr;
    ui::Text* name = nullptr;
    // Both or neither.
    ui::Image* icon = nullptr;
    ui::Text* lvl_req = nullptr;
  };

  // From the top: full, half, full, half, full.
  std::array<Row, 5> rows;

  void Show(const ItemBase_SO& item) const;
};

// One item on sale.
class ShopItemSlot final : public ShopSlot {
 public:
  ShopItemManager* shopItemManager = nullptr;
  const ItemBase_SO* item_in_slot = nullptr;
  // The player's own weapon of that kind, for a weapon.
  WeaponObjectPart* weaponObjectPart = nullptr;
  ShopItemType type = ShopItemType::FightingStyle;
  SkillList skills;
  // What the panel says of an item that has no skills.
  std::string detail;

  bool IsAccessory() const { return type == ShopItemType::Head || type == ShopItemType::Coat; }
  void ShopSlotPress();

 private:
  void OnStart() override;
};

class ShopTab final : public SlidingTab {
 public:
  ShopItemManager* shopItemManager = nullptr;
  // The label of its normal form.
  ui::Text* text = nullptr;

  void TabPress();
};

// The panel that describes the selected slot and holds the buy button.
class ShopInformation final : public Component {
 public:
  ItemHeading heading;
  SkillList skills;
  ui::Text* item_detail = nullptr;
  BuyButtonText* buyButtonText = nullptr;

  void UpdateDisplayInformation(const ShopItemSlot& slot);
  void HideInformation() { object().SetActive(false); }
};

// The screen on which weapons, fruits and accessories are sold for gold. Its slots are also the
// catalogue from which a saved bag is rebuilt, so it is built shown and hides when it starts.
class ShopItemManager final : public Component {
 public:
  PlayerItemBagManager* playerItemBag = nullptr;
  TutorialManager* tutorialManager = nullptr;
  BlackImageClick* blackImg = nullptr;
  NewItemConfirmUI* newItemConfirmUI = nullptr;
  ShopInformation* shopInformation = nullptr;
  // Its grid's children are the slots.
  ShopList list{.row_height = 116.76F, .between_item_spacing = 10.0F, .top_spacing = 14.0F};
  // Outside the list: it is owned from the start, never sold.
  ShopItemSlot* hand_combat_item = nullptr;
  std::vector<ShopTab*> shop_tab_list;
  Color opacity_color{1.0F, 1.0F, 1.0F, 0.5F};
  // How far the tabs below the selected one move down.
  float end_plus_num = 13.0F;

  // Every slot by its item's id, once the shop has been created.
  std::map<std::string, ShopItemSlot*, std::less<>> all_shop_items;

  void ShowTab(int tab_index);
  // Null selects nothing.
  void Select(ShopItemSlot* slot);
  // Does nothing without a selection or without the gold.
  void BuySelectedItem();
  // Puts the slot's item in the bag, free of charge.
  ItemUIElement& AddItemFromShop(const ShopItemSlot& slot) const;
  void TurnOff();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  std::vector<ShopItemSlot*> listed_slots_;
  ShopItemSlot* selecting_slot_ = nullptr;
};

}  // namespace isles
