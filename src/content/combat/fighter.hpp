#pragma once

#include <string_view>

namespace isles {

class DataNode;
class EntityBase;
class HealthBar;
class Object;
class WeaponBase;
class WeaponObjectPart;

// What the player and enemies both need in order to fight: the anchors among the sockets of
// `model`, the normal animations (animation/<controller>.json), the skill gate and the analytics
// channel. The entity's animator and locomotion must be there already.
void MakeFighter(EntityBase& entity, const Object& model, std::string_view controller);

// A new child of the enemy: its name, level and HP, and its damage numbers, `height` above its
// feet.
HealthBar& AddFloatingHealthBar(EntityBase& enemy, float height);
// In the right hand, with its trail if it has one. Null where `data` does not exist.
Object* AddWeaponModel(EntityBase& wielder, const DataNode& data);
// A new child of the enemy. Its skill parts are made when it starts.
WeaponObjectPart& AddEnemyWeapon(EntityBase& enemy, WeaponBase& kit);

}  // namespace isles
