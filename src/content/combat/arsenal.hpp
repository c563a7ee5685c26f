#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/data.hpp"
#include "game/combat/skills/skill_base.hpp"
#include "game/combat/weapons/weapon_base.hpp"
#include "game/entity/character_controller_script.hpp"
#include "game/items/item.hpp"

namespace isles {

// The system that makes and keeps the skills, kits and animation sets of data/skills.json and
// data/weapons.json. What it returns lasts for the whole run.
class Arsenal {
 public:
  explicit Arsenal(World& world);

  // The item of one of the player's weapons, with its id, icon, kit and skills. The catalogue adds
  // what shops say of it.
  ItemWeapon& Item(std::string_view id);

  // A kit with skills of its own, so that its attack speed is nobody else's:
  // {"kit": "EnemyHandCombat", "controller": "brawler_fighting", "skills": ["Enemy_Punch"]}.
  WeaponBase& NewKit(const DataNode& data);
  // The skill of data/skills.json that a field of another file names.
  SkillBase& NewSkill(const DataNode& name);
  // The set of animation/<name>.json.
  const CharacterControllerScriptBase& Controller(std::string_view name);

 private:
  World& world_;
  DataNode skill_data_;
  DataNode weapon_data_;
  std::deque<SkillBase> skills_;
  std::deque<WeaponBase> kits_;
  std::map<std::string, ItemWeapon, std::less<>> items_;
  std::map<std::string, CharacterControllerScriptBase, std::less<>> controllers_;
};

}  // namespace isles
