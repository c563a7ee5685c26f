#include "engine/assets/mesh.hpp"

namespace isles {

void Mesh::Finish() {
  bounds = BoundsOf(positions);
  if (parts.empty()) parts.push_back({0, static_cast<std::uint32_t>(indices.size())});
}

Bounds BoundsOf(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Bounds bounds{points.front(), points.front()};
  for (const Vec3& point : points) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

}  // namespace isles
