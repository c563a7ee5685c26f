/*
 * Puts a model's own triangles on a prop as a trigger that marks it as see-through, and caps the
 * distance at which a character's meshes are drawn.
 */
#include "content/world/scenery.hpp"

#include "engine/assets/mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/camera/see_through.hpp"
#include "game/globals/global_variables.hpp"
#include "game/globals/layers.hpp"

namespace isles {

std::shared_ptr<const CollisionMesh> CollisionMeshOf(const Mesh& mesh) {
  return std::make_shared<const CollisionMesh>(mesh.positions, mesh.indices);
}

void MakeSeeThrough(Object& prop, const Mesh& mesh) {
  prop.SetLayer(layers::kOccluder);
  prop.tag = GlobalVariables::Tag_Object_Transparent;
  prop.Add<MeshCollider>(CollisionMeshOf(mesh)).is_trigger = true;
  prop.Add<TransparentObject>();
}

// Reaches only the renderers that exist at the time of the call, so it has to come after the model
// is in place.
void HideFromAfar(Object& character) {
  constexpr float kDrawDistance = 55.0F;
  character.ForEachInChildren<MeshRenderer>(
      [](MeshRenderer& part) { part.draw_distance = kDrawDistance; });
}

}  // namespace isles
