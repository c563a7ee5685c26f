#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_output.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/roster.hpp"

namespace isles {

class AudioSource;
class Object;
class World;

// The mixer's levels.
enum class AudioGroup { kMusic, kSound };

// The system that makes the playing sources heard. Without an output the game is silent, and
// plays exactly the same. Everything pauses with the world, and ignores the time scale.
class AudioMixer {
 public:
  // A level at or below this is silence.
  static constexpr float kSilentDecibels = -80.0F;

  explicit AudioMixer(World& world);

  // Before anything plays. Null is silence.
  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
  // Whose place and facing sounds are heard from.
  void SetListener(Object& listener);

  float level(AudioGroup group) const { return levels_[static_cast<int>(group)]; }
  void SetLevel(AudioGroup group, float decibels) { levels_[static_cast<int>(group)] = decibels; }

 private:
  friend class AudioSource;

  VoiceSettings SettingsOf(const AudioSource& source) const;

  std::unique_ptr<AudioOutput> output_;
  Ref<Object> listener_;
  std::array<float, 2> levels_{};
  Roster<AudioSource> playing_;
  bool paused_ = false;
};

}  // namespace isles
