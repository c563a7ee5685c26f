#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace isles {

// What one camera sees in one frame.
struct View {
  // Fills `planes` from `view_projection`.
  void FindPlanes();
  // Whether any of the sphere may be in sight.
  bool Sees(glm::vec3 center, float radius) const;

  glm::mat4 view_projection{1.0F};
  glm::vec3 eye{0.0F};
  glm::vec3 right{1.0F, 0.0F, 0.0F};
  glm::vec3 up{0.0F, 1.0F, 0.0F};
  glm::vec3 forward{0.0F, 0.0F, 1.0F};
  float near_clip = 0.0F;
  float far_clip = 1.0F;
  // False in a map-like view from far away: no haze, and small things are drawn at any range.
  bool perspective = false;
  float time = 0.0F;  // Seconds, for the sea, the clouds and the leaves.
  std::array<glm::vec4, 6> planes{};
};

}  // namespace isles
