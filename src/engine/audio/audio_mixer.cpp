/*
 * Advances the playing sources by real time in the audio phase, and works out the gain, pitch and
 * direction that each one's voice is given. A change of the world's pause is passed to the output
 * separately, in the services phase.
 */
#include "engine/audio/audio_mixer.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"

namespace isles {

AudioMixer::AudioMixer(World& world) {
  world.Schedule(Phase::kServices, [this, &world](float) {
    const bool changed = std::exchange(paused_, world.paused()) != world.paused();
    if (changed && output_) output_->SetPaused(paused_);
  });
  world.Schedule(Phase::kAudio, [this, &clock = world.clock()](float) {
    playing_.ForEach([&](AudioSource& source) { source.Advance(clock.real_delta_time()); });
  });
}

void AudioMixer::SetListener(Object& listener) { listener_ = &listener; }

VoiceSettings AudioMixer::SettingsOf(const AudioSource& source) const {
  const float decibels = level(source.group);
  // -20 dB gives a gain of 0.1. The floor gives exactly 0, which the power alone would never
  // reach.
  const float level_gain = decibels > kSilentDecibels ? std::pow(10.0F, decibels / 20.0F) : 0.0F;
  VoiceSettings settings{.gain = source.volume * level_gain, .pitch = source.pitch};
  if (!source.positional || !listener_) return settings;

  const Transform& ears = listener_->transform();
  const Vec3 offset = source.transform().position() - ears.position();
  const float nearness = 1.0F - InverseLerp(source.near, source.far, glm::length(offset));
  // Squared, so halfway through the fade the gain is a quarter.
  settings.gain *= nearness * nearness;
  settings.direction = Normalized(ears.InverseTransformDirection(offset));
  return settings;
}

}  // namespace isles
