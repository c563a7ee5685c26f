/*
 * While enabled, a group is in the director's list, which has it recomputed before the cameras
 * update.
 */
#include "engine/camera/target_group.hpp"

#include "engine/camera/camera_brain.hpp"
#include "engine/scene/world.hpp"

namespace isles {

void TargetGroup::Recompute() {
  Vec3 sum(0.0F);
  float total_weight = 0.0F;
  for (const Member& member : members) {
    if (!member.counts()) continue;
    sum += member.target->transform().position() * member.weight;
    total_weight += member.weight;
  }
  // Weights 1 and 3 at x 0 and 8 give 24 / 4 = 6. The test also prevents a division by zero.
  if (total_weight > 0.0F) transform().SetPosition(sum / total_weight);
}

void TargetGroup::OnEnable() { world().Get<CameraDirector>().groups.push_back(this); }

void TargetGroup::OnDisable() { std::erase(world().Get<CameraDirector>().groups, this); }

}  // namespace isles
