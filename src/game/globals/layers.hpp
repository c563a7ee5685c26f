#pragma once

#include "engine/scene/layer.hpp"

namespace isles {
class World;
}

// The game's layers. `layers.cpp` says which of them meet.
namespace isles::layers {

// Solid scenery that is not terrain: houses, rocks, trunks.
inline constexpr Layer kDefault = kDefaultLayer;
inline constexpr Layer kGround = 1;
// Solid, but no obstacle to an enemy's sight.
inline constexpr Layer kIgnoreRaycast = 2;
inline constexpr Layer kPlayer = 3;
inline constexpr Layer kWater = 4;
inline constexpr Layer kEnemy = 5;
inline constexpr Layer kBoat = 6;
// The player's hitboxes.
inline constexpr Layer kSkill = 7;
// What answers a tap from close by: sellers, quest givers, a boat's helm.
inline constexpr Layer kInteractable = 8;
// The trigger around the player that senses those.
inline constexpr Layer kInteractZone = 9;
// Triggers that only the player trips: island detectors, chests, boarding points.
inline constexpr Layer kPlayerSensor = 10;
// The triggers by which a skill fells a tree.
inline constexpr Layer kTree = 11;
// The pieces of a felled tree.
inline constexpr Layer kDebris = 12;
// The volume between the camera and the player.
inline constexpr Layer kSeeThrough = 13;
// The world's edge.
inline constexpr Layer kBoundary = 14;
// Solid scenery whose every material turns see-through, not only the first.
inline constexpr Layer kMultiMaterialProp = 15;
// What the water's depth camera draws.
inline constexpr Layer kDepth = 16;
// The triggers by which that volume finds the props that hide the player.
inline constexpr Layer kOccluder = 17;
// The inventory's preview figure.
inline constexpr Layer kPreview = 18;
// The enemies' hitboxes, which pass through their fellows.
inline constexpr Layer kEnemySkill = 19;

inline constexpr LayerMask kSceneryMask = MaskOf(kDefault, kGround, kMultiMaterialProp);
// What one can stand on.
inline constexpr LayerMask kGroundMask = kSceneryMask | MaskOf(kBoat);
inline constexpr LayerMask kEnemyMask = MaskOf(kEnemy);
inline constexpr LayerMask kPlayerMask = MaskOf(kPlayer);
inline constexpr LayerMask kSkillMask = MaskOf(kSkill);
// What stops the ray of a tap.
inline constexpr LayerMask kTapMask = MaskOf(kEnemy, kInteractable);

// Tells the physics which layers block and trip each other.
void ApplyCollisionMatrix(World& world);

}  // namespace isles::layers
