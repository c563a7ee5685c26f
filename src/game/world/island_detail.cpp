#include "game/world/island_detail.hpp"

#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

// Wider than the camera's orbit, so that looking around at the limit does not flicker.
constexpr float kLeavingMargin = 15.0F;

}  // namespace

void IslandDetail::OnCreate() { likeness->SetActive(false); }

void IslandDetail::OnLateFrame() {
  const Transform* camera = GlobalVariables::mainCameraTransform();
  if (camera == nullptr) return;
  const bool was_far = likeness->active_self();
  const float limit = was_far ? detail_distance : detail_distance + kLeavingMargin;
  const bool far = glm::length(Flat(camera->position() - transform().position())) > limit;
  if (far == was_far) return;
  likeness->SetActive(far);
  for (Object* part : near_parts) part->SetActive(!far);
}

}  // namespace isles
