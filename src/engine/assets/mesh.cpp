#include "engine/assets/mesh.hpp"

namespace isles {
namespace {

constexpr float kPackedOne = 65535.0F;

}  // namespace

PackedColor PackColor(Color color) {
  return PackedColor(glm::round(glm::clamp(color, 0.0F, 1.0F) * kPackedOne));
}

Color UnpackColor(PackedColor color) { return Color(color) / kPackedOne; }

void Mesh::Finish() {
  if (!positions.empty()) bounds = BoundsOf(positions);
  if (parts.empty()) parts.push_back({0, static_cast<std::uint32_t>(indices.size())});
  // A mesh lives as long as its model, so the room that its arrays grew into is given back.
  positions.shrink_to_fit();
  normals.shrink_to_fit();
  colors.shrink_to_fit();
  uvs.shrink_to_fit();
  joints.shrink_to_fit();
  weights.shrink_to_fit();
  indices.shrink_to_fit();
}

}  // namespace isles
