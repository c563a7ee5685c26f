/*
 * Rebuilds the world's layer matrix from nothing: every pair is separated first, then the pairs
 * that should meet are joined, so a new layer meets nothing until a line here joins it.
 */
#include "game/globals/layers.hpp"

#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace isles::layers {

void ApplyCollisionMatrix(World& world) {
  constexpr LayerMask kSolidMask = kGroundMask | MaskOf(kIgnoreRaycast, kBoundary);
  LayerMatrix& matrix = world.Get<Physics>().layer_matrix();
  matrix.SeparateAll();
  matrix.Join(kPlayer, kSolidMask | MaskOf(kEnemy, kInteractable, kWater, kPlayerSensor));
  matrix.Join(kEnemy, kSolidMask | MaskOf(kEnemy, kInteractable, kWater));
  matrix.Join(kBoat, kSolidMask | MaskOf(kWater));
  matrix.Join(kSkill, MaskOf(kEnemy, kTree, kDebris));
  // Leaves out kEnemy, which is what lets an enemy's hitbox pass through its fellows.
  matrix.Join(kEnemySkill, MaskOf(kPlayer));
  matrix.Join(kInteractZone, MaskOf(kInteractable));
  matrix.Join(kDebris, kSceneryMask | MaskOf(kDebris));
  matrix.Join(kSeeThrough, MaskOf(kOccluder, kMultiMaterialProp));
}

}  // namespace isles::layers
