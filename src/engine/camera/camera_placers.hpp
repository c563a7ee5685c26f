#pragma once

#include "engine/camera/virtual_camera.hpp"

namespace isles {

// Puts the virtual camera beside it somewhere near the object that it follows.
class CameraPlacer : public Component {
 public:
  // Seconds by which it lags behind that object along each axis of the world.
  Vec3 damping{0.0F};

  virtual void Place(CameraPose& pose, const Transform& target, float seconds, bool cut) = 0;

 protected:
  // A point that trails `goal`, and jumps when that is teleported.
  Vec3 Trail(const Vec3& goal, float seconds, bool cut);

 private:
  Vec3 trailing_{0.0F};
};

// Stands straight behind its target and looks the way that does, with the horizon level.
class ThirdPersonFollow final : public CameraPlacer {
 public:
  float camera_distance = 6.0F;
  // From the target to the point in the middle of the picture, along the world's axes.
  Vec3 focus_offset{0.0F};
  // Seconds that a change of distance takes.
  float distance_damping = 0.0F;

  void Place(CameraPose& pose, const Transform& target, float seconds, bool cut) override;

 private:
  float distance_ = 0.0F;
};

// Stands at an offset in its target's axes, and leaves the aim alone.
class Transposer final : public CameraPlacer {
 public:
  Vec3 follow_offset{0.0F, 0.0F, -10.0F};

  void Place(CameraPose& pose, const Transform& target, float seconds, bool cut) override;
};

}  // namespace isles
