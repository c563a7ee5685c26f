#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"

namespace isles {

// The fading ribbon that a blade leaves where it swings fast. Speed is measured against `wielder`,
// so walking with a drawn sword leaves none and nobody has to switch it on.
class Trail : public BatchRenderer {
 public:
  // Called by the particle updater.
  void Advance(float seconds);
  void Emit(const View& view, BatchSink& sink) const override;

  // The two ends of the blade, in the object's space.
  Vec3 base{0.0F};
  Vec3 tip = kForward;
  Color color = kWhite;
  float glow = 0.1F;
  float lifetime = 0.16F;
  // Metres a second of the tip; the ribbon is full at twice this.
  float least_speed = 6.0F;
  // When empty, speed is measured against the world.
  Ref<Object> wielder;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Sample {
    Vec3 base;
    Vec3 tip;
    float age;
    float strength;
  };

  // A smooth curve through the samples, from `index` at 0 to the next at 1.
  Sample Between(std::size_t index, float share) const;

  std::vector<Sample> samples_;  // Oldest first.
  Vec3 last_tip_{0.0F};          // In the wielder's space.
};

}  // namespace isles
