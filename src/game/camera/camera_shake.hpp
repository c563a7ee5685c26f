#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class CameraNoise;

// Shakes the virtual camera on its object, less and less until the time is up. A camera that is
// switched off in the middle of a shake finishes it when it is next used.
class CameraShake final : public Component {
 public:
  // Replaces a running shake. `time` is above 0.
  void ShakeCamera(float intensity, float time);

 private:
  void OnCreate() override;
  void OnFrame() override;

  CameraNoise* noise_ = nullptr;
  float shake_timer_ = 0.0F;
  float shake_timer_total_ = 0.0F;
  float starting_intensity_ = 0.0F;
};

}  // namespace isles
