#pragma once

#include "game/combat/weapons/weapon_base.hpp"

// The kinds of kit, each with its type, animations and anchors. Their skills and controller are
// authored, and so are any poses that replace the ones given here.
namespace isles {

WeaponBase HandCombat_SO();
WeaponBase SwordCutlass_SO();
WeaponBase SwordDualKatana_SO();
WeaponBase FruitRocket_SO();
WeaponBase FruitSpin_SO();

WeaponBase EnemyHandCombat();
WeaponBase BossGrimbo();
WeaponBase BossKingGorilla();

}  // namespace isles
