/*
 * Each placer works out a goal from its target, lets a point trail it through `Trail`, and sets
 * the position from that point.
 */
#include "engine/camera/camera_placers.hpp"

namespace isles {
namespace {

constexpr float kTeleportDistance = 15.0F;

}  // namespace

Vec3 CameraPlacer::Trail(const Vec3& goal, float seconds, bool cut) {
  // Once the point is on the goal, the lerp below changes nothing.
  if (cut || glm::distance(goal, trailing_) > kTeleportDistance) trailing_ = goal;
  for (int axis = 0; axis < 3; ++axis) {
    trailing_[axis] = Lerp(trailing_[axis], goal[axis], DampedShare(damping[axis], seconds));
  }
  return trailing_;
}

void ThirdPersonFollow::Place(CameraPose& pose, const Transform& target, float seconds, bool cut) {
  distance_ = Lerp(distance_, camera_distance, cut ? 1.0F : DampedShare(distance_damping, seconds));
  pose.rotation = LookRotation(target.forward());
  // Only the focus point lags. The arm uses the target's present direction, so a turn swings the
  // camera round at once.
  pose.position =
      Trail(target.position() + focus_offset, seconds, cut) - target.forward() * distance_;
}

void Transposer::Place(CameraPose& pose, const Transform& target, float seconds, bool cut) {
  pose.position = Trail(target.position() + target.TransformDirection(follow_offset), seconds, cut);
}

}  // namespace isles
