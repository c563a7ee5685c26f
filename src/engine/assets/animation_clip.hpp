#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace isles {

// The keys that move one property of one node, in the engine's space. What a sample reads shares
// the first cache line; the name, which only binding reads, comes after it.
struct alignas(64) AnimationChannel {
  enum class Property { kPosition, kRotation, kScale };

  Property property = Property::kPosition;
  bool stepped = false;  // Holds each key instead of blending to the next.
  // From `SpaceKeys`, so that a sample can go straight to the key of its time when the keys are
  // evenly spaced, as baked clips are, instead of halving the list. Zero when unknown.
  float first_time = 0.0F;
  float keys_per_second = 0.0F;
  std::vector<float> times;  // Seconds, ascending, at least one.
  // One for each time: (x, y, z, 0), or a rotation as (x, y, z, w).
  std::vector<glm::vec4> values;
  // A name, so that a clip moves any model with the same skeleton.
  std::string node;
};

inline void SpaceKeys(AnimationChannel& channel) {
  const float span = channel.times.back() - channel.times.front();
  channel.first_time = channel.times.front();
  channel.keys_per_second =
      span > 0.0F ? static_cast<float>(channel.times.size() - 1) / span : 0.0F;
}

struct AnimationClip {
  std::string name;
  float duration = 0.0F;
  std::vector<AnimationChannel> channels;
};

}  // namespace isles
