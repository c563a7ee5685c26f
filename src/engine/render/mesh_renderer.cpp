/*
 * Lists renderers in the world's RenderScene while they are enabled, and works out where their
 * meshes lie. Both kinds of bounding sphere come from SphereAt, given the object's matrix or the
 * first bone's.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/assets/model.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// How far a pose may reach beyond the bind pose's bounds.
constexpr float kPoseReach = 1.5F;

}  // namespace

MeshRenderer::Sphere MeshRenderer::BoundingSphere() const { return SphereAt(transform().matrix()); }

void MeshRenderer::OnEnable() { world().Get<RenderScene>().meshes.Add(*this); }
void MeshRenderer::OnDisable() { world().Get<RenderScene>().meshes.Remove(*this); }

MeshRenderer::Sphere MeshRenderer::SphereAt(const Mat4& placement) const {
  // The longest axis decides: bounds of 2 x 2 x 1 have a diagonal of 3, so a greatest scale of 2
  // gives a radius of 3.
  const float stretch = std::max(
      {LengthSquared(placement[0]), LengthSquared(placement[1]), LengthSquared(placement[2])});
  return {placement * Vec4(mesh->bounds.center(), 1.0F),
          0.5F * std::sqrt(stretch * LengthSquared(mesh->bounds.size()))};
}

MeshRenderer::Sphere SkinnedMeshRenderer::BoundingSphere() const {
  const Sphere bind_pose = SphereAt(BonePlacement(0));
  return {bind_pose.center, bind_pose.radius * kPoseReach};
}

Mat4 SkinnedMeshRenderer::BonePlacement(std::size_t bone) const {
  // A bone whose object is gone falls back to the renderer's own placement.
  const Object* moved = bones_[bone];
  return moved != nullptr ? moved->transform().matrix() * skin_.inverse_binds[bone]
                          : transform().matrix();
}

}  // namespace isles
