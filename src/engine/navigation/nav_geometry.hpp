#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/layer.hpp"

namespace isles {

class Collider;
class Object;

// The world-space triangles that a navigation mesh is baked from: the ground and whatever stands
// in the way. A triangle faces along cross(b - a, c - a); only those that face up are walked on.
struct NavGeometry {
  void AddMesh(std::span<const Vec3> mesh_positions, std::span<const std::uint32_t> mesh_indices,
               const Mat4& to_world = Mat4(1.0F));
  void AddBox(const Bounds& box, const Mat4& to_world = Mat4(1.0F));
  // Adds a collider where it stands now. Spheres and capsules count as the box around them.
  void AddCollider(const Collider& collider);
  // Every solid, enabled collider on `layers` at or below `root`, on inactive objects too.
  void AddColliders(const Object& root, LayerMask layers);

  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
};

// Who walks on a navigation mesh, and how finely it is baked.
struct NavSettings {
  float cell_size = 0.35F;
  float cell_height = 0.15F;
  float agent_radius = 0.4F;
  float agent_height = 1.8F;
  float max_climb = 0.45F;
  float max_slope = 45.0F;
  // Ground below this height is left out, which keeps agents off the sea bed.
  float min_height = -1000.0F;
};

}  // namespace isles
