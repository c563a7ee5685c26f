/*
 * Stores each frame's scaled time, which `NextStep` spends in fixed steps: from empty, a frame of
 * 0.05 s gives two steps and leaves 0.01 s over.
 */
#include "engine/scene/clock.hpp"

namespace isles {

void Clock::BeginFrame(float real_seconds) {
  ++frame_;
  real_delta_time_ = real_seconds;
  delta_time_ = real_seconds * time_scale_;
  real_time_ += real_delta_time_;
  time_ += delta_time_;
  unstepped_ += delta_time_;
}

bool Clock::NextStep() {
  in_step_ = unstepped_ >= kStepSeconds;
  if (in_step_) unstepped_ -= kStepSeconds;
  return in_step_;
}

}  // namespace isles
