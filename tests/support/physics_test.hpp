/*
 * Adds box and height-field colliders to the fixture's world, each on a root object of its own,
 * and gives quick access to its Physics.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision_mesh.hpp"
#include "engine/physics/physics.hpp"
#include "support/world_test.hpp"

namespace isles {

// A world in which to put up small scenes of colliders.
class PhysicsTest : public WorldTest {
 protected:
  Object& AddAt(const Vec3& position, std::string name = "thing") {
    Object& object = world.AddRoot(std::move(name));
    object.transform().SetPosition(position);
    return object;
  }

  BoxCollider& AddBox(const Vec3& center, const Vec3& size) {
    return AddAt(center, "box").Add<BoxCollider>(size);
  }

  // 40 m square about the origin, in cells of a metre.
  MeshCollider& AddTerrain(const std::function<float(float x, float z)>& height) {
    // 41 vertices a side make 40 cells.
    constexpr std::uint32_t kSide = 41;
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < kSide * kSide; ++i) {
      // Vertices run along x first, then z: i = 0 lies at (-20, -20) and i = 42 at (-19, -19).
      const Vec2 at = Vec2(i % kSide, i / kSide) - 20.0F;
      positions.emplace_back(at.x, height(at.x, at.y), at.y);
      // The last column and row only close the cells before them and start none.
      if (at.x < 20.0F && at.y < 20.0F) {
        // Both triangles are wound so that their normals point up, along +y.
        indices.insert(indices.end(), {i, i + kSide, i + 1, i + 1, i + kSide, i + kSide + 1});
      }
    }
    return AddAt({}, "terrain")
        .Add<MeshCollider>(std::make_shared<CollisionMesh>(positions, indices));
  }

  MeshCollider& AddFlatTerrain() {
    return AddTerrain([](float /*x*/, float /*z*/) { return 0.0F; });
  }

  Physics& physics = world.Get<Physics>();
};

}  // namespace isles
