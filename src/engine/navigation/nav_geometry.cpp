/*
 * Gathers meshes, boxes and colliders into one list of world-space triangles. Every shape ends up
 * in `AddMesh`, which transforms the positions and appends them; boxes are first turned into eight
 * corners and twelve triangles.
 */
#include "engine/navigation/nav_geometry.hpp"

#include <array>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision_mesh.hpp"

namespace isles {
namespace {

// Corner i of a box is at the high end of x, y and z by its bits 1, 2 and 4.
constexpr std::array<std::uint32_t, 36> kBoxTriangles{2, 6, 3, 3, 6, 7, 0, 1, 4, 1, 5, 4,
                                                      0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6,
                                                      0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};

}  // namespace

// A matrix that mirrors also reverses which way the triangles face, so ground would no longer
// count as facing up.
void NavGeometry::AddMesh(std::span<const Vec3> mesh_positions,
                          std::span<const std::uint32_t> mesh_indices, const Mat4& to_world) {
  // Indices are shifted past the positions already stored: after a box of 8 corners, index 2 of
  // the next mesh becomes 10.
  const auto first = static_cast<std::uint32_t>(positions.size());
  for (const Vec3& position : mesh_positions) {
    positions.emplace_back(to_world * Vec4(position, 1.0F));
  }
  for (const std::uint32_t index : mesh_indices) indices.push_back(first + index);
}

void NavGeometry::AddBox(const Bounds& box, const Mat4& to_world) {
  std::array<Vec3, 8> corners;
  for (unsigned i = 0; i < corners.size(); ++i) {
    // Corner 5 has bits 1 and 4, so it takes the high x, the low y and the high z.
    corners[i] = glm::mix(box.min, box.max, glm::bvec3(i & 1U, i & 2U, i & 4U));
  }
  AddMesh(corners, kBoxTriangles, to_world);
}

void NavGeometry::AddCollider(const Collider& collider) {
  const Shape shape = collider.WorldShape();
  if (const CollisionMesh* mesh = shape.form.mesh) {
    // The mesh's size goes in as the scale, while a box below gets its size from its bounds.
    AddMesh(mesh->positions(), mesh->indices(),
            Compose(shape.position, shape.rotation, shape.form.size));
  } else {
    AddBox(shape.LocalBounds(), Compose(shape.position, shape.rotation, Vec3(1.0F)));
  }
}

void NavGeometry::AddColliders(const Object& root, LayerMask layers) {
  root.ForEachInChildren<Collider>([&](const Collider& collider) {
    if (collider.enabled() && !collider.is_trigger && InMask(collider.object().layer(), layers)) {
      AddCollider(collider);
    }
  });
}

}  // namespace isles
