#pragma once

#include <string>

#include "engine/core/data.hpp"

namespace isles {

class EnemyBase;
class Object;
class PlayerCharacter;
class WeaponBase;

// What all the enemies of one camp share.
struct EnemyKind {
  // Its entry in data/enemies.json.
  DataNode data;
  WeaponBase& kit;
  bool boss = false;
};

// One enemy with its patrol, which lives at `marker` and hunts `player`.
EnemyBase& BuildEnemy(Object& parent, const EnemyKind& kind, std::string unique_id,
                      const Object& marker, PlayerCharacter& player);

}  // namespace isles
