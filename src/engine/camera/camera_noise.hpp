#pragma once

#include "engine/camera/virtual_camera.hpp"

namespace isles {

// Shakes the virtual camera beside it. It follows game time and draws no random numbers.
class CameraNoise final : public Component {
 public:
  float amplitude_gain = 0.0F;
  // How far a gain of 1 throws the camera, and how many times a second.
  float degrees = 0.15F;
  float metres = 0.012F;
  float frequency = 13.0F;

  void Shake(CameraPose& pose) const;
};

}  // namespace isles
