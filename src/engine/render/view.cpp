/*
 * Cuts the view volume's six planes out of the view-projection matrix and tests spheres against
 * them. `FindPlanes` must run after each change of the matrix, before `Sees`.
 */
#include "engine/render/view.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace isles {

void View::FindPlanes() {
  const glm::mat4 rows = glm::transpose(view_projection);
  planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
            rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  // Normals of length 1 make the dot product in `Sees` a true distance, comparable with the
  // radius.
  for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
}

bool View::Sees(glm::vec3 center, float radius) const {
  const glm::vec4 point(center, 1.0F);
  return std::ranges::all_of(planes, [&](glm::vec4 p) { return glm::dot(p, point) >= -radius; });
}

}  // namespace isles
