// The steps that the kinds of skill are made of.

#include "game/audio/sound_players.hpp"
#include "game/camera/camera_shake.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/camera/virtual_camera_base.hpp"
#include "game/combat/effects/damage_skill.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kHardShakeIntensity = 10.0F;
constexpr float kHardShakeSeconds = 0.3F;
constexpr float kLastHitModifier = 2.0F;

// The sign makes it a change of HP: a weapon damage of 40 with a modifier of 1.5 gives -60.
int DamageOf(const WeaponObjectPart& weapon, float modifier) {
  return -ToInt(modifier * static_cast<float>(weapon.weaponCurrentDamage));
}

}  // namespace

// Null for an owner that is not the player, since the locks belong to the player's cameras.
EntityBase* SkillBaseObjectPart::LockedTarget() const {
  if (player_ == nullptr) return nullptr;
  const SelectAndLockTarget& locks = *player_->virtual_cameras;
  return locks.targeted_entity != nullptr ? locks.targeted_entity : locks.soft_targeted_entity;
}

void SkillBaseObjectPart::PlayKitAnimation(int animation_index, bool isCrossfade) {
  // A run that goes on after its weapon was put away would look for its moves in the next one's.
  if (owner().Entity_weaponHolding != weapon) return;
  weapon->weaponBase->PlayAnimationForSkill(owner(), animation_index, isCrossfade);
}

void SkillBaseObjectPart::PlayVoice(int clip) {
  // kNoSound is a valid argument and plays nothing, which lets callers pass an optional voice
  // without a check of their own.
  if (player_ == nullptr || clip == kNoSound) return;
  player_->player_sound_player->PlayPlayerAudio(clip, transform().position());
}

void SkillBaseObjectPart::PlayLoopVoice(int clip) {
  if (player_ == nullptr) return;
  // The handle is what StopThisUse gives back to the sound pool at the full end, at a cut-off or
  // before the next run. There is room for one: a second loop in the same use would replace the
  // handle of the first, which nothing here could then stop.
  loop_sound_ = player_->player_sound_player->PlayLoopPlayerAudio(clip, transform().position());
}

void SkillBaseObjectPart::PlayHitSound(int clip, const Vec3& position) {
  if (player_ != nullptr) player_->player_hit_sound_player->PlayPlayerHitAudio(clip, position);
}

void SkillBaseObjectPart::ShakeCamera(float intensity, float seconds) {
  if (player_ == nullptr) return;
  player_->virtual_cameras->GetCurrentVirtualCamera().cameraShake->ShakeCamera(intensity, seconds);
}

void SkillBaseObjectPart::ShakeCameraHard() { ShakeCamera(kHardShakeIntensity, kHardShakeSeconds); }

void SkillBaseObjectPart::FaceAim() {
  owner().moveBehaviour->InstantRotateToDirection(arrow_skill_direction);
}

void SkillBaseObjectPart::TurnTowardAim() {
  owner().moveBehaviour->RotateToDirection(arrow_skill_direction);
}

// Needs a part with at least one effect, since effect() takes the front of the list unchecked.
// Only that first one is shown here, while HideEffects hides them all.
void SkillBaseObjectPart::ShowEffect() { effect().object().SetActive(true); }

void SkillBaseObjectPart::ShowEffectAfter(float seconds, int voice) {
  // Tied to the present use, so a run that ends or is cut short before the delay is over shows no
  // late effect and plays no late voice.
  StartForThisUse(DelayEffect(seconds, voice));
}

Routine SkillBaseObjectPart::DelayEffect(float seconds, int voice) {
  co_await Seconds(seconds);
  ShowEffect();
  PlayVoice(voice);
}

void SkillBaseObjectPart::HideEffects() {
  for (UncommonParticleObject* particle : skill_particle_array_)
    particle->object().SetActive(false);
}

void SkillBaseObjectPart::StartForThisUse(Routine routine) {
  // A routine that has finished stays in the list until StopThisUse stops and clears all of them,
  // at the full end or before the next run.
  routines_of_this_use_.push_back(StartRoutine(std::move(routine)));
}

// Needs a weapon, so a part without one, such as the dash, must not call this or the two strikes
// below.
int SkillBaseObjectPart::HitDamage() const { return DamageOf(*weapon, skill().damage_modifier); }

void SkillBaseObjectPart::Strike(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision,
                                 bool isDamageKnockback, float force) {
  // The damage is worked out at the moment of the hit, from the weapon's current damage, and the
  // knockback follows the aim and not the line from owner to target.
  DamageSkill_SO::DamageTarget(*this, current_damage_side, hit_pos, isEnterCollision, owner(),
                               target, HitDamage(), arrow_skill_direction, isDamageKnockback,
                               force);
}

void SkillBaseObjectPart::StrikeOverTime(EntityBase& target, bool isEnterCollision, int hit_sound,
                                         bool isCanLastHit) {
  // The last hit leaves the skill's own modifier out: with a weapon damage of 50 and a
  // damage_modifier of 0.5, the stream deals -25 and the last hit is -100.
  const DamageStream stream{
      .unique_key_routine = owner().Entity_Unique_ID,
      .skill = this,
      .source = &owner(),
      .damage = static_cast<float>(HitDamage()),
      .offset_hit_pos = GlobalVariables::off_set_hit_pos_human,
      .arrow_skill_direction = arrow_skill_direction,
      .hit_soundID = hit_sound,
      .isCanLastHit = isCanLastHit,
      .damageLastHit = static_cast<float>(DamageOf(*weapon, kLastHitModifier)),
  };
  // Callers must pass on the letting go as well as the touch, since isEnterCollision is how the
  // stream learns that the target has left.
  DamagePerSecondSkill_SO::DamagePerSecond(stream, target, isEnterCollision);
}

}  // namespace isles
