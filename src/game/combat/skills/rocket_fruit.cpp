/*
 * Runs three skills that move in different ways. The fist is launched through ThrownPart. The air
 * strike moves the part itself away from its owner in a routine, and Return fetches it back. The
 * crash moves the owner in stages: CountPhase1Time only marks the end of the leap, and the next
 * RunningSkill swaps the impulse for the dive, then watches for the landing.
 */
#include "game/combat/skills/rocket_fruit.hpp"

#include <array>

#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "game/combat/effects/crowd_control.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/entity/entity_base.hpp"
#include "game/locomotion/basic_behaviour.hpp"

namespace isles {
namespace {

namespace fist {
constexpr int kAnimation = 0;
constexpr int kVoice = 20;
constexpr int kHitSound = 5;
}  // namespace fist

namespace strike {
constexpr int kAnimation = 1;
constexpr int kStepVoice = 21;
constexpr int kLastStepVoice = 22;
// Both the effect and the start of the blasts wait this long.
constexpr float kSignalSeconds = 0.33F;
constexpr float kFirstStepMetres = 0.2F;
constexpr int kSteps = 5;
constexpr float kStepMetres = 3.0F;
constexpr float kStepInterval = 0.3F;
}  // namespace strike

namespace crash {
constexpr int kFirstAnimation = 2;
// Before each of the three that follow.
constexpr std::array kAnimationWaits{0.1F, 0.6F, 0.6F};
constexpr int kVoice = 23;
constexpr int kLandingVoice = 24;
constexpr float kCrouchSeconds = 0.1F;
constexpr float kLeapSeconds = 0.75F;
constexpr float kLeapTick = 0.1F;
constexpr Vec3 kLeapRise{0.0F, 2.0F, 0.0F};
constexpr float kEffectSeconds = 1.4F;
constexpr float kShockSeconds = 0.2F;
}  // namespace crash

}  // namespace

// The rocket fist.

void F_Rocket_SBOP_NormalAttack::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(fist::kVoice);
  PlayKitAnimation(fist::kAnimation);
}

void F_Rocket_SBOP_NormalAttack::UseSkill() {
  FaceAim();
  Launch(LockOnDirection());
}

// Launches along the direction it is given, where UseSkill asks LockOnDirection for one.
void F_Rocket_SBOP_NormalAttack::CallBackLockOn(const Vec3& direction) {
  FaceAim();
  Launch(direction);
}

void F_Rocket_SBOP_NormalAttack::Hit(EntityBase& target, const Vec3& hit_pos,
                                     bool isEnterCollision) {
  PlayHitSound(fist::kHitSound, transform().position());
  Strike(target, hit_pos, isEnterCollision, true);
  KnockbackSkill_SO::KnockbackTarget(*this, target, true, isEnterCollision, base_knocback_force,
                                     false, true, MyForceMode::ParabolForce);
}

// The air strike.

void F_Rocket_SBOP_SkillFirst::PlayAnimation(bool /*isCrossfade*/) {
  PlayKitAnimation(strike::kAnimation);
}

void F_Rocket_SBOP_SkillFirst::PlayParticle() { ShowEffectAfter(strike::kSignalSeconds); }

void F_Rocket_SBOP_SkillFirst::UseSkill() {
  // A new use may come while the last blasts still walk. They are ended first, so that only one
  // set of steps moves the part.
  if (steps_.running()) Return();
  FaceAim();
  // It faces away from its owner. Standing on the owner, as it does between uses, it faces the
  // world's forward whatever the aim.
  transform().SetRotation(LookRotation(transform().position() - owner().transform().position()));
  // Normalized, so that each step covers the full 3 m whatever the length of the aim.
  StartForThisUse(DelayStrike(Normalized(arrow_skill_direction)));
}

Routine F_Rocket_SBOP_SkillFirst::DelayStrike(Vec3 direction) {
  co_await Seconds(strike::kSignalSeconds);
  // The wait belongs to this use, but the steps run as a routine of their own, held in steps_ so
  // that Return can stop them.
  steps_ = StartRoutine(Steps(direction));
  const Vec3 forward = owner().transform().forward();
  ThrowingObjectSkill_SO::StartThrowingSelf(
      object(),
      ThrowingObjectSkill_SO::GetForwardGroundHit(owner(), forward, strike::kFirstStepMetres));
}

Routine F_Rocket_SBOP_SkillFirst::Steps(Vec3 direction) {
  // Five steps of 3 m, each followed by 0.3 s: 15 m in about 1.5 s, with the other voice on step
  // 5.
  for (int step = 1; step <= strike::kSteps; ++step) {
    PlayVoice(step == strike::kSteps ? strike::kLastStepVoice : strike::kStepVoice);
    transform().Translate(direction * strike::kStepMetres);
    // Showing a hidden effect plays it.
    if (effect().object().active()) effect().selfParticle->Play();
    ShowEffect();
    co_await Seconds(strike::kStepInterval);
  }
  Return();
}

// Reached from the last step, from a new use and from a reset, so it has to work whether or not
// steps are running.
void F_Rocket_SBOP_SkillFirst::Return() {
  steps_.Stop();
  // Only the trigger: forgetting whom it has hit is left to its timer.
  object().Get<Collider>().SetEnabled(false);
  HideEffects();
  ThrowingObjectSkill_SO::FullEndThrowingSelf(object(), owner().object(), {});
}

void F_Rocket_SBOP_SkillFirst::Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) {
  Strike(target, hit_pos, isEnterCollision, true);
  KnockbackSkill_SO::Lift(*this, target, isEnterCollision, base_knocback_force);
}

void F_Rocket_SBOP_SkillFirst::ResetSkill() {
  SkillBaseObjectPart::ResetSkill();
  Return();
}

// The rocket crash.

void F_Rocket_SBOP_SkillSecond::PlayAnimation(bool /*isCrossfade*/) {
  PlayVoice(crash::kVoice);
  PlayKitAnimation(crash::kFirstAnimation);
  // All of them, even after a landing that came first.
  StartRoutine(PlayLaterAnimations());
}

Routine F_Rocket_SBOP_SkillSecond::PlayLaterAnimations() {
  // Animations 3, 4 and 5 follow at about 0.1, 0.7 and 1.3 s, as the waits add up.
  int animation = crash::kFirstAnimation;
  for (const float wait : crash::kAnimationWaits) {
    co_await Seconds(wait);
    PlayKitAnimation(++animation);
  }
}

void F_Rocket_SBOP_SkillSecond::PlayParticle() { ShowEffectAfter(crash::kEffectSeconds); }

void F_Rocket_SBOP_SkillSecond::UseSkill() {
  // Kept for the dive, which goes the way of the leap even if the aim changes in the meantime.
  first_arrow_direction_ = arrow_skill_direction;
  stage_ = Stage::kLeap;
  StartLunge(arrow_skill_direction + crash::kLeapRise, crash::kLeapSeconds);
  StartForThisUse(CountPhase1Time());
}

Routine F_Rocket_SBOP_SkillSecond::CountPhase1Time() {
  // Whole ticks are counted: after seven the sum is about 0.7, so an eighth runs and the leap ends
  // at about 0.8 s, not 0.75.
  for (float counted = 0.0F; counted < crash::kLeapSeconds;) {
    co_await Seconds(crash::kLeapTick);
    counted += crash::kLeapTick;
  }
  stage_ = Stage::kTurning;
}

void F_Rocket_SBOP_SkillSecond::DuringSkill(float deltaTime) {
  if (skill_timer >= crash::kCrouchSeconds) RunningSkill(deltaTime);
}

void F_Rocket_SBOP_SkillSecond::RunningSkill(float deltaTime) {
  // Ground and water count only once the dive has begun; otherwise the leap could end on the
  // ground it starts from.
  if (stage_ == Stage::kSlam && (owner().basicBehavior->isGrounded || owner().InWater)) {
    CancelOrDoneSkill();
    return;
  }
  if (stage_ == Stage::kTurning) {
    stage_ = Stage::kSlam;
    // Starts from an empty impact, so the leap's is not carried into the dive. With a full end at
    // 2 s, this push would be given 1.25 s.
    impulse =
        MovingSkill_SO::AddDashImpact(owner(), first_arrow_direction_ + kDown, dash_force, {},
                                      skill().animation_fullEnd_time - crash::kLeapSeconds, false);
  }
  Advance(deltaTime);
}

void F_Rocket_SBOP_SkillSecond::Hit(EntityBase& target, const Vec3& hit_pos,
                                    bool isEnterCollision) {
  Strike(target, hit_pos, isEnterCollision, false);
  KnockbackSkill_SO::Lift(*this, target, isEnterCollision, base_knocback_force);
}

void F_Rocket_SBOP_SkillSecond::FullEndSkill() {
  // A run that was cancelled after its full end comes here twice, but lands once.
  const bool landed_before = isSkillFullEnd;
  LungePart::FullEndSkill();
  if (landed_before) return;
  // GetIsSkillDone stays false while a short hitbox runs, so the shock can still hit after the
  // full end.
  ShortTimeHitbox(crash::kShockSeconds);
  PlayVoice(crash::kLandingVoice);
  ShakeCameraHard();
}

}  // namespace isles
