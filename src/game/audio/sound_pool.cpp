/*
 * Lends positional sources for sounds and takes them back when they finish. One-shots return
 * through a routine that watches them; loops return when their holder stops them.
 */
#include "game/audio/sound_pool.hpp"

#include <algorithm>

namespace isles {

void SoundPool::OnCreate() {
  if (Instance) return object().Destroy();
  Instance = this;
  // Filling through ReturnAudioSource leaves each new source stopped, inactive and listed as idle.
  for (int i = 0; i < poolSize; ++i) {
    ReturnAudioSource(world().Instantiate(audioSourceTemplate, object()));
  }
}

void SoundPool::PlaySound(const AudioClip* clip, const Vec3& position) {
  StartRoutine(ReturnAudioSourceAfterPlaying(&Play(clip, position, false)));
}

void SoundPool::PlayRandomSound(const ClipSet& clips, const Vec3& position) {
  PlaySound(clips.at(random().Range(0, static_cast<int>(clips.size()) - 1)), position);
}

AudioSource* SoundPool::PlayLoopSound(const AudioClip* clip, const Vec3& position) {
  return &Play(clip, position, true);
}

void SoundPool::ManualStopLoopAudioSource(AudioSource* source) {
  // Clearing `loop` marks the source as returned, so a second stop cannot cut off a one-shot that
  // has since borrowed it.
  if (source != nullptr && std::exchange(source->loop, false)) ReturnAudioSource(*source);
}

AudioSource& SoundPool::GetAudioSource() {
  // The extra source joins the list only when returned, so the pool can grow beyond poolSize.
  if (audioSources_.empty()) return world().Instantiate(audioSourceTemplate, object());
  AudioSource& source = *audioSources_.front();
  audioSources_.erase(audioSources_.begin());
  source.object().SetActive(true);
  return source;
}

void SoundPool::ReturnAudioSource(AudioSource& source) {
  source.Stop();
  source.object().SetActive(false);
  // A source listed twice would be lent to two sounds at once.
  if (std::ranges::count(audioSources_, &source) == 0) audioSources_.push_back(&source);
}

AudioSource& SoundPool::Play(const AudioClip* clip, const Vec3& position, bool loop) {
  AudioSource& source = GetAudioSource();
  source.transform().SetPosition(position);
  source.clip = clip;
  source.loop = loop;
  source.Play();
  return source;
}

Routine SoundPool::ReturnAudioSourceAfterPlaying(AudioSource* source) {
  while (source->playing()) co_await NextFrame();
  ReturnAudioSource(*source);
}

}  // namespace isles
