/*
 * Plays the sounds and particle effects of steps, jumps, landings and swimming. `PlayJumpSounds`
 * reads `jump_count_` and `InWater`, so `JumpAction` calls it before changing either. The swimming
 * effects are refreshed whenever `JumpManagement` runs, and a routine paces the strokes.
 */
#include "engine/particles/particle_system.hpp"
#include "game/audio/land_type.hpp"
#include "game/audio/sound_players.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kStrokeSeconds = 0.5F;

void PlayAt(ParticleSystem& effect, const Vec3& position) {
  effect.transform().SetPosition(position);
  effect.Play();
}

}  // namespace

void MoveBehaviour::PlayFootstep() {
  const PlayerSoundPlayer& sounds = *playerCharacter_->player_sound_player;
  const Vec3 position = transform().position();
  // Checked first, so the land type has no say while in the water.
  if (source_entity->InWater) return sounds.PlayRandFootstepWater(position);
  switch (playerCharacter_->currentPlayerLandType->selfLandType) {
    case LandType::Wood:
      return sounds.PlayRandFootstepLandWood(position);
    case LandType::Grass:
      return sounds.PlayRandFootstepLandGrass(position);
    case LandType::Dirt:
      return sounds.PlayRandFootstepLandDirt(position);
    case LandType::None:
      return;
  }
}

void MoveBehaviour::PlayJumpSounds() {
  const PlayerSoundPlayer& sounds = *playerCharacter_->player_sound_player;
  const Vec3 position = transform().position();
  // The count is still the one before this jump; after walking off a ledge it is already 1, so the
  // leap sounds as a double jump.
  if (jump_count_ == 0) {
    sounds.PlayRandJump(position);
  } else {
    sounds.PlayRandDoubleJump(position);
  }
  if (source_entity->InWater) sounds.PlayRandJumpOutWater(position);
}

void MoveBehaviour::PlayLanding() {
  const PlayerSoundPlayer& sounds = *playerCharacter_->player_sound_player;
  const Vec3 position = transform().position();
  // `Land` runs when grounded or in water, so not being grounded means that the player came down
  // in the water.
  if (!behaviourManager->isGrounded) {
    PlayAt(*water_dust_particle, water_idle->transform().position());
    sounds.PlayRandJumpInWater(position);
    return;
  }
  PlayAt(*dust_particle, position);
  const LandType land = playerCharacter_->currentPlayerLandType->selfLandType;
  if (land == LandType::Grass) sounds.PlayRandLandGrass(position);
  if (land == LandType::Dirt) sounds.PlayRandLandDirt(position);
}

void MoveBehaviour::UpdateSwimmingEffects() {
  const bool in_water = source_entity->InWater;
  water_idle->SetActive(in_water && !behaviourManager->IsMoving());
  // A running routine blocks the next stroke, which keeps strokes at least `kStrokeSeconds` apart.
  if (in_water && behaviourManager->IsMoving() && !water_loop_routine_.running()) {
    water_loop_routine_ = StartRoutine(PlayWater());
  }
}

Routine MoveBehaviour::PlayWater() {
  // The member keeps the side between runs: it starts at false, so the first stroke is the left
  // one and the next the right.
  isLeftWater_ = !isLeftWater_;
  const Object& hand = isLeftWater_ ? *offset_left : *offset_right;
  PlayAt(isLeftWater_ ? *water_left : *water_right, hand.transform().position());
  co_await Seconds(kStrokeSeconds);
}

}  // namespace isles
