#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// Plays one clip at a time from its object's place. It stops when it is disabled.
class AudioSource : public Component {
 public:
  // From the beginning. Does nothing without a clip, or while it is not live.
  void Play();
  void Stop();
  // Follows the clock and not the device, so it is the same with and without sound.
  bool playing() const { return playing_; }

  // These two are read by `Play`.
  const AudioClip* clip = nullptr;
  bool loop = false;

  bool play_on_enable = false;
  AudioGroup group = AudioGroup::kSound;
  float volume = 1.0F;
  float pitch = 1.0F;
  // A positional sound is at full volume up to `near` metres away, and fades to nothing at `far`.
  bool positional = true;
  float near = 12.0F;
  float far = 60.0F;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class AudioMixer;

  void Advance(float seconds);

  std::unique_ptr<Voice> voice_;
  float seconds_left_ = 0.0F;
  bool playing_ = false;
};

}  // namespace isles
