#pragma once

#include <string>
#include <string_view>

#include "game/items/accessory.hpp"
#include "game/items/appearance.hpp"

namespace isles {

class SkillBase;
class WeaponBase;
namespace ui {
struct Sprite;
}

enum class Rarity { Empty, Common, Uncommon, Rare, Legendary };
enum class ItemCosmeticType { Body, Hat, Hair, Coat, ItemHat, ItemCoat };

std::string_view NameOf(Rarity rarity);
std::string_view NameOf(ItemCosmeticType type);

// What all items have. An item is data that lasts for the whole run; tiles and shops point at it.
class ItemBase_SO {
 public:
  virtual ~ItemBase_SO() = default;

  // The key of inventories, saves and the weapon bag.
  std::string unique_item_id;
  std::string item_name;
  const ui::Sprite* ui_icon = nullptr;
  // Optional: for the shops' large views.
  const ui::Sprite* big_ui_icon = nullptr;
  // In rewarded ads, and in gold.
  int ads_price = 0;
  int price = 10;
  Rarity item_rarity = Rarity::Empty;

 protected:
  ItemBase_SO() = default;
};

class UseableItem : public ItemBase_SO {
 public:
  bool isConsumeAfterUse = false;

  virtual void UseItem() const {}
};

class EquippableItem : public UseableItem {
 public:
  virtual void EquipItem() const {}
  virtual void UnEquipItem() const {}

 protected:
  EquippableItem() = default;
};

class ItemWeapon final : public EquippableItem {
 public:
  WeaponBase* item_player_weapon = nullptr;
  const SkillBase* skill_1 = nullptr;
  const SkillBase* skill_2 = nullptr;
  const SkillBase* skill_3 = nullptr;
};

// A piece of the player's look; `slot_type` says which of the six values it selects.
class ItemCosmetic final : public EquippableItem {
 public:
  ItemCosmeticType slot_type = ItemCosmeticType::Body;
  std::string cosmetic_detail;
  PlayerBody player_body = PlayerBody::Empty;
  PlayerHair player_hair = PlayerHair::Empty;
  PlayerHat player_hat = PlayerHat::Empty;
  PlayerCoat player_coat = PlayerCoat::Empty;
  PlayerItemHat player_item_hat = PlayerItemHat::Empty;
  PlayerItemCoat player_item_coat = PlayerItemCoat::Empty;
};

class ItemAccessory final : public EquippableItem {
 public:
  AccessoryBase_SO accessory;
  // The look that it adds.
  const ItemCosmetic* sub_cosmetic = nullptr;
};

class ItemBoat final : public ItemBase_SO {};

// What an empty tile holds.
class ItemEmptySlot final : public ItemBase_SO {};

// The order of bags and shops: the rarer first, then by name, character by character.
bool SortsBefore(const ItemBase_SO& a, const ItemBase_SO& b);

}  // namespace isles
