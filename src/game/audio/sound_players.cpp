/*
 * Picks a clip by index, by name or at random from a set, and leaves playback to the shared
 * SoundPool, which must exist before the first call. Indexes into `clips` go through `at`, so a
 * bad order throws.
 */
#include "game/audio/sound_players.hpp"

#include <array>

namespace isles {

void PlayerSoundPlayer::PlayPlayerAudio(int order, const Vec3& pos) const {
  SoundPool::Instance->PlaySound(clips.at(order), pos);
}

AudioSource* PlayerSoundPlayer::PlayLoopPlayerAudio(int order, const Vec3& pos) const {
  return SoundPool::Instance->PlayLoopSound(clips.at(order), pos);
}

void PlayerSoundPlayer::PlayDashSound(int order, const Vec3& pos) const {
  const std::array dashes{dash_land_1, dash_land_2, dash_water_1, dash_water_2};
  // Orders count from 1: 1 takes dashes[0], the first land clip, and 3 takes dashes[2], the first
  // water clip.
  if (order < 1 || order > std::ssize(dashes)) return;
  SoundPool::Instance->PlaySound(dashes[order - 1], pos);
}

void PlayerSoundPlayer::PlayOneOf(const ClipSet& set, const Vec3& pos) {
  SoundPool::Instance->PlayRandomSound(set, pos);
}

void PlayerHitSoundPlayer::PlayPlayerHitAudio(int order, const Vec3& pos) const {
  SoundPool::Instance->PlaySound(clips.at(order), pos);
}

void PlayerHitSoundPlayer::PlayRandPunchHitAudio(const Vec3& pos) const {
  SoundPool::Instance->PlayRandomSound(punch_hit_clips, pos);
}

void PlayerHitSoundPlayer::PlayRandSwordHitAudio(const Vec3& pos) const {
  SoundPool::Instance->PlayRandomSound(sword_hit_clips, pos);
}

}  // namespace isles
