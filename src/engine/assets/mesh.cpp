#include "engine/assets/mesh.hpp"

namespace isles {

void Mesh::Finish() {
  if (!positions.empty()) bounds = BoundsOf(positions);
  if (parts.empty()) parts.push_back({0, static_cast<std::uint32_t>(indices.size())});
}

}  // namespace isles
