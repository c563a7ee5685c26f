#pragma once

#include "game/audio/sound_pool.hpp"

namespace isles {

// The sounds of the player's own moves. Skills name theirs by their place in `clips`.
class PlayerSoundPlayer : public Component {
 public:
  ClipSet clips;
  const AudioClip* dash_land_1 = nullptr;
  const AudioClip* dash_land_2 = nullptr;
  const AudioClip* dash_water_1 = nullptr;
  const AudioClip* dash_water_2 = nullptr;
  ClipSet jump_start;
  ClipSet jump_double_start;
  ClipSet land_dirt;
  ClipSet land_grass;
  ClipSet footstep_land_dirt;
  ClipSet footstep_land_grass;
  ClipSet footstep_land_wood;
  ClipSet footstep_water;
  ClipSet water_jumpIn;
  ClipSet water_jumpOut;

  void PlayPlayerAudio(int order, const Vec3& pos) const;
  AudioSource* PlayLoopPlayerAudio(int order, const Vec3& pos) const;
  // 1 and 2 on land, 3 and 4 in the water; any other plays nothing.
  void PlayDashSound(int order, const Vec3& pos) const;

  void PlayRandJump(const Vec3& pos) const { PlayOneOf(jump_start, pos); }
  void PlayRandDoubleJump(const Vec3& pos) const { PlayOneOf(jump_double_start, pos); }
  void PlayRandLandDirt(const Vec3& pos) const { PlayOneOf(land_dirt, pos); }
  void PlayRandLandGrass(const Vec3& pos) const { PlayOneOf(land_grass, pos); }
  void PlayRandFootstepLandDirt(const Vec3& pos) const { PlayOneOf(footstep_land_dirt, pos); }
  void PlayRandFootstepLandGrass(const Vec3& pos) const { PlayOneOf(footstep_land_grass, pos); }
  void PlayRandFootstepLandWood(const Vec3& pos) const { PlayOneOf(footstep_land_wood, pos); }
  void PlayRandFootstepWater(const Vec3& pos) const { PlayOneOf(footstep_water, pos); }
  void PlayRandJumpInWater(const Vec3& pos) const { PlayOneOf(water_jumpIn, pos); }
  void PlayRandJumpOutWater(const Vec3& pos) const { PlayOneOf(water_jumpOut, pos); }

 private:
  static void PlayOneOf(const ClipSet& set, const Vec3& pos);
};

// The sounds of the player's blows landing.
class PlayerHitSoundPlayer : public Component {
 public:
  ClipSet clips;
  ClipSet punch_hit_clips;
  ClipSet sword_hit_clips;

  void PlayPlayerHitAudio(int order, const Vec3& pos) const;
  void PlayRandPunchHitAudio(const Vec3& pos) const;
  void PlayRandSwordHitAudio(const Vec3& pos) const;
};

// The death cries that a spawner's enemies choose from.
class EnemySoundController : public Component {
 public:
  ClipSet HumanDie;
  ClipSet MonkeyDie;
  ClipSet BigMonkeyDie;
  const AudioClip* KingGorillaDie = nullptr;
};

}  // namespace isles
