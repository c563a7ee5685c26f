#pragma once

#include "engine/camera/virtual_camera.hpp"

namespace isles {

class TargetGroup;

// Aims the virtual camera beside it at the object it looks at. If that has a `TargetGroup` it also
// frames the members: first by a dolly along the line of sight, then by the field of view.
class GroupComposer final : public Component {
 public:
  // The share of the screen that the group should fill.
  float group_framing_size = 0.8F;
  // From the middle of the group. To keep every member on screen it goes beyond the maximum.
  float minimum_distance = 1.0F;
  float maximum_distance = 100.0F;
  float minimum_field_of_view = 60.0F;
  float maximum_field_of_view = 60.0F;
  // Degrees by which it looks below the group, which lifts that on the screen.
  float tilt = 0.0F;
  // Seconds by which the aim and the dolly lag.
  float aim_damping = 0.0F;
  float dolly_damping = 0.0F;

  void Compose(CameraPose& pose, const Object& target, float seconds, bool cut);

 private:
  // The distance from which every member lies within `slope` (height over depth) of the middle.
  float DistanceToFit(const TargetGroup& group, const Quat& view, float slope) const;

  Vec3 aim_{0.0F};
  float distance_ = 0.0F;
};

}  // namespace isles
