/*
 * Fills in the hooks of the sword skills: two for the cutlass, two for the dual katana, and the
 * hit sound of the sword combo. In each skill the press plays the voice and the move, UseSkill
 * sends off the lunge or the projectile or just turns the owner, and Hit deals the damage. The
 * katana skills also keep a list of the targets they have caught, which they act on in later
 * frames and must empty at every end, a reset included.
 */
#include "game/combat/skills/swords.hpp"

#include "game/audio/sound_players.hpp"
#include "game/globals/global_variables.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// An index into the moves of the part's own weapon, which is why the cutlass and the katana can
// share it.
constexpr int kFirstSkillAnimation = 4;
constexpr int kSecondSkillAnimation = 5;

namespace dash_slash {
constexpr int kVoice = 9;
constexpr int kCutVoice = 10;
constexpr int kHitSound = 1;
constexpr float kCutSeconds = 0.15F;
}  // namespace dash_slash

namespace flying_slash {
constexpr int kVoice = 11;
constexpr int kHitSound = 2;
}  // namespace flying_slash

namespace blades {
constexpr int kVoice = 15;
constexpr int kHitSound = 3;
}  // namespace blades

namespace whirlwind {
constexpr int kVoice = 17;
constexpr int kEndVoice = 18;
constexpr int kLoopVoice = 19;
constexpr int kHitSound = 4;
constexpr float kEffectSeconds = 0.2F;
}  // namespace whirlwind

}  // namespace

void SwordComboPart::BeforeComboHit(EntityBase& /*target*/) {
  if (player() == nullptr) return;
  player()->player_hit_sound_player->PlayRandSwordHitAudio(transform().position());
}

// The dash slash.

void S_Cutlass_SBOP_SkillFirst::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(dash_slash::kVoice);
  PlayKitAnimation(kFirstSkillAnimation);
}

void S_Cutlass_SBOP_SkillFirst::PlayParticle() {
  // The cut is heard in the same frame as its effect appears, 0.15 s in, and neither comes if the
  // run is cut short before that.
  ShowEffectAfter(dash_slash::kCutSeconds, dash_slash::kCutVoice);
}

void S_Cutlass_SBOP_SkillFirst::UseSkill() {
  // The lunge is given the time up to the full end, so it spans the ending phase too.
  StartLunge(arrow_skill_direction, skill().animation_fullEnd_time);
  ShakeCameraHard();
}

void S_Cutlass_SBOP_SkillFirst::Hit(EntityBase& target, const Vec3& hit_pos,
                                    bool isEnterCollision) {
  PlayHitSound(dash_slash::kHitSound, transform().position());
  // No knockback comes with this damage, unlike that of the flying slash.
  Strike(target, hit_pos, isEnterCollision, false);
}

// The flying slash.

void S_Cutlass_SBOP_SkillSecond::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(flying_slash::kVoice);
  PlayKitAnimation(kSecondSkillAnimation);
}

void S_Cutlass_SBOP_SkillSecond::UseSkill() {
  // Must come before Launch, which reads the owner's forward: the other way round, the slash would
  // fly where the owner was facing before the press.
  FaceAim();
  Launch(owner().transform().forward());
}

void S_Cutlass_SBOP_SkillSecond::Hit(EntityBase& target, const Vec3& hit_pos,
                                     bool isEnterCollision) {
  PlayHitSound(flying_slash::kHitSound, transform().position());
  Strike(target, hit_pos, isEnterCollision, true);
  // A second push, with this kind's own force, on top of the one that the damage brings.
  KnockbackSkill_SO::KnockbackTarget(*this, target, false, isEnterCollision, base_knocback_force,
                                     false, false, MyForceMode::OldForce);
}

// The thrown blades.

void S_DualKatana_SBOP_SkillFirst::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(blades::kVoice);
  PlayKitAnimation(kFirstSkillAnimation);
}

void S_DualKatana_SBOP_SkillFirst::UseSkill() {
  FaceAim();
  Launch(LockOnDirection());
}

void S_DualKatana_SBOP_SkillFirst::Fly() {
  // The blades take their step first, so the targets are carried by where the blades are now and
  // not by where they were a frame ago.
  ThrownPart::Fly();
  for (EntityBase* target : targets_after_hit_) {
    CarryingObjectSkill_SO::DuringCarrying(transform(), *target, GlobalVariables::deltaTime);
  }
}

void S_DualKatana_SBOP_SkillFirst::Hit(EntityBase& target, const Vec3& /*hit_pos*/,
                                       bool isEnterCollision) {
  // Being on this list is what gets a target carried in Fly and flung in LetGo, so whoever starts
  // being carried has to be on it.
  targets_after_hit_.Add(target);
  StrikeOverTime(target, isEnterCollision, blades::kHitSound, true);
  CarryingObjectSkill_SO::StartCarrying(target);
}

// Unlike the other thrown parts, the blades are done with once they are back.
void S_DualKatana_SBOP_SkillFirst::FullEndMoreTimeDuring() {
  SkillBaseObjectPart::FullEndMoreTimeDuring();
  ThrownPart::FullEndMoreTimeDuring();
  // Reached when the linger runs out, when it is cancelled, and when a new run starts with the
  // blades still out, so no target is taken over into the next throw.
  LetGo();
}

void S_DualKatana_SBOP_SkillFirst::ResetSkill() {
  ThrownPart::ResetSkill();
  // A reset skips the end of the linger phase, so without this the carried targets would never get
  // the fling that frees them.
  LetGo();
}

// The landing after the fling is what lets them walk again.
void S_DualKatana_SBOP_SkillFirst::LetGo() {
  for (EntityBase* target : targets_after_hit_) {
    KnockbackSkill_SO::Fling(*this, *target, true, base_knocback_force);
  }
  // Makes a second call harmless: after an end of the linger, a reset finds nobody left to fling.
  targets_after_hit_.Clear();
}

// The whirlwind.

void S_DualKatana_SBOP_SkillSecond::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(whirlwind::kVoice);
  PlayKitAnimation(kSecondSkillAnimation);
}

// Does the work of ShowEffectAfter, but with a looping voice, where that one can only play a voice
// once.
Routine S_DualKatana_SBOP_SkillSecond::DelayParticle() {
  co_await Seconds(whirlwind::kEffectSeconds);
  ShowEffect();
  PlayLoopVoice(whirlwind::kLoopVoice);
}

void S_DualKatana_SBOP_SkillSecond::UseSkill() {
  FaceAim();
  ShakeCameraHard();
}

void S_DualKatana_SBOP_SkillSecond::DuringSkill(float /*deltaTime*/) {
  // Lifts everyone caught so far, whether or not they are still inside the hitbox.
  targets_after_hit_.Lift(*this, base_knocback_force);
}

void S_DualKatana_SBOP_SkillSecond::Hit(EntityBase& target, const Vec3& /*hit_pos*/,
                                        bool isEnterCollision) {
  targets_after_hit_.Add(target);
  StrikeOverTime(target, isEnterCollision, whirlwind::kHitSound);
}

void S_DualKatana_SBOP_SkillSecond::FullEndSkill() {
  // Goes first because it stops the loop sound, so the end voice does not play over it.
  SkillBaseObjectPart::FullEndSkill();
  PlayVoice(whirlwind::kEndVoice);
  targets_after_hit_.Clear();
}

void S_DualKatana_SBOP_SkillSecond::ResetSkill() {
  SkillBaseObjectPart::ResetSkill();
  // Targets left on the list would be lifted by the next whirlwind without having been touched by
  // it.
  targets_after_hit_.Clear();
}

}  // namespace isles
