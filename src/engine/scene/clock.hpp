#pragma once

namespace isles {

inline constexpr float kStepSeconds = 0.02F;
// A longer frame counts as this long, so that a hitch never throws things through walls.
inline constexpr float kMaxFrameSeconds = 0.1F;

// Game time, which follows the time scale, and real time, which does not. Both stand still while
// the world is paused.
class Clock {
 public:
  // The game seconds that this frame covers; inside a physics step, the step's.
  float delta_time() const { return in_step_ ? kStepSeconds : delta_time_; }
  float real_delta_time() const { return real_delta_time_; }
  double time() const { return time_; }
  double real_time() const { return real_time_; }
  // How many frames have begun.
  long frame() const { return frame_; }
  // How far this frame lies past the last physics step, from 0 to 1 of a step.
  float step_fraction() const { return static_cast<float>(unstepped_) / kStepSeconds; }

  float time_scale() const { return time_scale_; }
  // Takes effect from the next frame; 0 stops game time and physics.
  void SetTimeScale(float scale) { time_scale_ = scale > 0.0F ? scale : 0.0F; }

 private:
  friend class World;

  void BeginFrame(float real_seconds);
  // Enters the next physics step if one is due, else leaves the last one.
  bool NextStep();

  float time_scale_ = 1.0F;
  float delta_time_ = 0.0F;
  float real_delta_time_ = 0.0F;
  double time_ = 0.0;
  double real_time_ = 0.0;
  double unstepped_ = 0.0;
  long frame_ = 0;
  bool in_step_ = false;
};

}  // namespace isles
