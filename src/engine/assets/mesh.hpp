#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/resource.hpp"
#include "engine/core/math.hpp"

namespace isles {

// A linear colour in sixteen bits a channel, as the model files keep it: a quarter the size of
// floats, in main memory and on the graphics card alike.
using PackedColor = glm::u16vec4;

// Clamps to 0..1 first.
PackedColor PackColor(Color color);
Color UnpackColor(PackedColor color);

// Triangles in the engine's space, each facing along cross(b - a, c - a). Every vertex array but
// `positions` may be empty. A mesh does not change once it has been drawn.
struct Mesh : Resource {
  // A run of `indices` that is drawn with one material: part i takes the renderer's material i.
  struct Part {
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
  };

  // Call after filling a mesh by hand: sets `bounds`, and one part for all if there is none, and
  // frees what the arrays hold in reserve.
  void Finish();

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<PackedColor> colors;
  std::vector<glm::vec2> uvs;
  std::vector<glm::u8vec4> joints;  // Indices into the skin's joints, the heaviest first.
  std::vector<glm::vec4> weights;
  std::vector<std::uint32_t> indices;
  std::vector<Part> parts;
  Bounds bounds;
};

}  // namespace isles
