#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The four saved records. Their fields' names and order are the format on the disk.
namespace isles {

struct PlayerData {
  static constexpr const char* kKey = "PlayerData";

  int level = 0;
  int exp = 0;
  int gold = 0;
  int stat_point_available = 0;
  int base_sp_melee = 0;
  int base_sp_defense = 0;
  int base_sp_sword = 0;
  int base_sp_gun = 0;
  int base_sp_fruit = 0;
  std::vector<bool> island_unlock_order;
  glm::vec3 last_island_spawn{0.0F};  // Where the player stood at the last save.
  std::vector<std::string> weaponsMastery_unique_id;
  std::vector<int> weaponsMastery_level;
  std::vector<int> weaponsMastery_exp;
  int combat_id = 0;
  bool is_rated = false;

  bool operator==(const PlayerData&) const = default;
};

struct InventoryData {
  static constexpr const char* kKey = "InventoryData";

  bool is_first_join = false;        // The inventory screen has never been built from this.
  std::string Fruit_slot_unique_id;  // Empty when the slot is.
  std::vector<std::string> IShopItem_unique_id;  // Weapons, accessories and common items.
  std::vector<bool> IShopItem_is_equipped;
  std::vector<std::string> IGemShopItem_unique_id;  // Cosmetics.
  std::vector<bool> IGemShopItem_is_equipped;

  bool operator==(const InventoryData&) const = default;
};

struct SettingData {
  static constexpr const char* kKey = "SettingData";

  bool isSound = false;
  bool isMusic = false;

  bool operator==(const SettingData&) const = default;
};

// Which tutorials have been completed.
struct TutorialData {
  static constexpr const char* kKey = "TutorialData";

  bool isFirstLevelUp = false;
  bool isFirstBuyWeapon = false;

  bool operator==(const TutorialData&) const = default;
};

// One weapon's mastery, as the player holds it between reading its record and applying it.
struct DataWeaponMastery {
  int level = 0;
  int exp = 0;
};

}  // namespace isles
