#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace isles {

// Clips that stand in for one another, so that a repeated sound does not tire the ear.
using ClipSet = std::vector<const AudioClip*>;

// The positional sources that every sound effect plays through. The first pool is the one.
class SoundPool : public Component {
 public:
  static inline Ref<SoundPool> Instance;

  int poolSize = 10;
  Prefab<AudioSource> audioSourceTemplate;

  void PlaySound(const AudioClip* clip, const Vec3& position);
  // One clip of the set at random, but never the last of several.
  void PlayRandomSound(const ClipSet& clips, const Vec3& position);
  // The source stays out of the pool until it is given to `ManualStopLoopAudioSource`.
  AudioSource* PlayLoopSound(const AudioClip* clip, const Vec3& position);
  // Does nothing for null, or for a source whose loop has been stopped already.
  void ManualStopLoopAudioSource(AudioSource* source);

  // Makes another source when none is idle.
  AudioSource& GetAudioSource();
  void ReturnAudioSource(AudioSource& source);
  int idle_count() const { return static_cast<int>(audioSources_.size()); }

 protected:
  void OnCreate() override;

 private:
  AudioSource& Play(const AudioClip* clip, const Vec3& position, bool loop);
  Routine ReturnAudioSourceAfterPlaying(AudioSource* source);

  // The idle ones, longest idle first.
  std::vector<AudioSource*> audioSources_;
};

}  // namespace isles
