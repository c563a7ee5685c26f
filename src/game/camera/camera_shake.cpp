/*
 * Sets the noise to full strength, then fades it evenly with the time left.
 */
#include "game/camera/camera_shake.hpp"

#include "engine/camera/camera_noise.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {

void CameraShake::ShakeCamera(float intensity, float time) {
  noise_->amplitude_gain = starting_intensity_ = intensity;
  shake_timer_ = shake_timer_total_ = time;
}

void CameraShake::OnCreate() { noise_ = &object().Get<CameraNoise>(); }

void CameraShake::OnFrame() {
  if (shake_timer_ <= 0.0F) return;
  shake_timer_ -= GlobalVariables::deltaTime;
  // With intensity 2 and time 0.5, a remaining 0.375 gives a factor of 0.25 and an amplitude of
  // 1.5.
  noise_->amplitude_gain =
      Lerp(starting_intensity_, 0.0F, 1.0F - shake_timer_ / shake_timer_total_);
}

}  // namespace isles
