#pragma once

#include <vector>

#include "engine/camera/virtual_camera.hpp"

namespace isles {

class Camera;
class TargetGroup;

// Drives the `Camera` on its object from the active virtual camera of highest priority (of equals,
// the one activated last), and blends on a change. With none, the view stays as it is.
class CameraBrain final : public Component {
 public:
  float blend_seconds = 0.6F;

  VirtualCamera* shown_camera() const { return shown_; }
  bool is_blending() const { return blend_left_ > 0.0F; }

 private:
  friend class CameraDirector;

  void OnEnable() override;

  void Show(VirtualCamera& camera, float seconds);

  Ref<Camera> lens_;
  Ref<VirtualCamera> shown_;
  CameraPose output_;
  // The old view less the new one at the change. The blend lets this fade, so that it keeps up
  // with a subject on the move.
  CameraPose difference_;
  float blend_left_ = 0.0F;
};

// The system that runs the target groups and then the brain, after the late hooks. The components
// enter themselves.
class CameraDirector {
 public:
  explicit CameraDirector(World& world);

  Ref<CameraBrain> brain;
  std::vector<VirtualCamera*> cameras;
  std::vector<TargetGroup*> groups;

 private:
  void Update(float seconds);
};

}  // namespace isles
