/*
 * Fills in three bare-handed attacks on top of the shared part code. The punches only add what
 * comes before a combo hit, the tackle starts a lunge and advances it after its crouch, and the
 * smash turns to its aim and times its effect and camera shake alike. Hits of the tackle and the
 * smash go through Strike first and Fling after.
 */
#include "game/combat/skills/hand_combat.hpp"

#include "game/audio/sound_players.hpp"
#include "game/combat/effects/crowd_control.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr int kTackleAnimation = 4;
constexpr int kTackleVoice = 3;
constexpr int kTackleHitSound = 0;
// Shorter than the crouch, so the effect shows about 0.14 s before the charge moves.
constexpr float kTackleEffectSeconds = 0.3F;
constexpr float kTackleCrouchSeconds = 0.44F;

constexpr int kSmashAnimation = 5;
constexpr int kSmashVoice = 4;
constexpr int kSmashEndVoice = 5;
// Both the effect and the camera shake wait this long, so a change moves them together.
constexpr float kSmashImpactSeconds = 0.5F;

}  // namespace

void H_Combat_SBOP_NormalAttack::BeforeComboHit(EntityBase& target) {
  const Vec3 position = target.transform().position();
  if (player() != nullptr) {
    player()->player_hit_sound_player->PlayRandPunchHitAudio(position);
  } else {
    // ComboPart::Hit calls this before Strike, so for an owner other than the player the aim
    // already points at the target when the blow is dealt.
    arrow_skill_direction = position - owner().transform().position();
  }
}

void H_Combat_SBOP_SkillFirst::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(kTackleVoice);
  PlayKitAnimation(kTackleAnimation);
}

void H_Combat_SBOP_SkillFirst::PlayParticle() { ShowEffectAfter(kTackleEffectSeconds); }

void H_Combat_SBOP_SkillFirst::UseSkill() {
  StartLunge(arrow_skill_direction, skill().animation_fullEnd_time);
  ShakeCameraHard();
}

void H_Combat_SBOP_SkillFirst::DuringSkill(float deltaTime) {
  // The impulse exists from UseSkill on, but no step is taken before 0.44 s. EndingSkill advances
  // without this check.
  if (skill_timer >= kTackleCrouchSeconds) Advance(deltaTime);
}

void H_Combat_SBOP_SkillFirst::Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) {
  PlayHitSound(kTackleHitSound, target.transform().position());
  Strike(target, hit_pos, isEnterCollision, false);
  KnockbackSkill_SO::Fling(*this, target, isEnterCollision, base_knocback_force);
}

void H_Combat_SBOP_SkillSecond::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(kSmashVoice);
  PlayKitAnimation(kSmashAnimation);
}

void H_Combat_SBOP_SkillSecond::PlayParticle() { ShowEffectAfter(kSmashImpactSeconds); }

void H_Combat_SBOP_SkillSecond::UseSkill() {
  FaceAim();
  StartForThisUse(DelayShake());
}

Routine H_Combat_SBOP_SkillSecond::DelayShake() {
  co_await Seconds(kSmashImpactSeconds);
  ShakeCameraHard();
}

void H_Combat_SBOP_SkillSecond::Hit(EntityBase& target, const Vec3& hit_pos,
                                    bool isEnterCollision) {
  Strike(target, hit_pos, isEnterCollision, false);
  KnockbackSkill_SO::Fling(*this, target, isEnterCollision, base_knocback_force);
}

void H_Combat_SBOP_SkillSecond::FullEndSkill() {
  SkillBaseObjectPart::FullEndSkill();
  PlayVoice(kSmashEndVoice);
}

}  // namespace isles
