#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/math.hpp"

namespace isles {

struct AudioClip;

// How one voice sounds just now.
struct VoiceSettings {
  float gain = 1.0F;
  float pitch = 1.0F;
  // In the listener's own space; zero for a sound that comes from nowhere.
  Vec3 direction;
};

// One clip being heard. It falls silent when destroyed.
class Voice {
 public:
  virtual ~Voice() = default;

  // Every frame. The first call starts the sound.
  virtual void Update(const VoiceSettings& settings) = 0;
};

// Somewhere that sound goes. It outlives its voices.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Null when there is no voice left.
  virtual std::unique_ptr<Voice> NewVoice(const AudioClip& clip, bool loop) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// An output that goes nowhere until it is asked for samples, so that tests can hear.
class LoopbackOutput : public AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;

  // The next stretch of sound, left and right interleaved.
  virtual void Render(std::span<std::int16_t> samples) = 0;
};

// Null when the machine has no sound device.
std::unique_ptr<AudioOutput> OpenSoundDevice();
std::unique_ptr<LoopbackOutput> OpenLoopback();

}  // namespace isles
