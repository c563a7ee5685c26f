/*
 * Counts down the clip's length to decide when a source stops, whether or not it has a voice.
 */
#include "engine/audio/audio_source.hpp"

#include <limits>

#include "engine/scene/world.hpp"

namespace isles {

void AudioSource::Play() {
  Stop();
  if (clip == nullptr || !live()) return;
  auto& mixer = world().Get<AudioMixer>();
  mixer.playing_.Add(*this);
  playing_ = true;
  // Infinity stays infinite however much is subtracted, so a loop ends only by `Stop`.
  seconds_left_ = loop ? std::numeric_limits<float>::infinity() : clip->seconds();
  if (mixer.output_) voice_ = mixer.output_->NewVoice(*clip, loop);
}

void AudioSource::Stop() {
  if (!std::exchange(playing_, false)) return;
  world().Get<AudioMixer>().playing_.Remove(*this);
  voice_.reset();
}

void AudioSource::OnEnable() {
  if (play_on_enable) Play();
}

void AudioSource::Advance(float seconds) {
  // Tested before subtracting, so the source stops a frame after its time runs out.
  if (seconds_left_ <= 0.0F) return Stop();
  seconds_left_ -= seconds * pitch;
  if (voice_) voice_->Update(world().Get<AudioMixer>().SettingsOf(*this));
}

}  // namespace isles
