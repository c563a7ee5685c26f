/*
 * Moves the player with two impulses built in UseSkill: the lunge's own, spent by Advance during
 * the run, and bonus_, spent by DoMoretimeAnimation in the bonus phase. PlayAnimation chooses
 * animation and sound by the leading foot, then swaps the foot for the next dash. UseSkill raises
 * isDashing, and StopDashing clears it together with bonus_ on a full end or a reset.
 */
#include "game/combat/skills/dash.hpp"

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/audio/sound_players.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr int kDoubleJumpCount = 2;

int DashState(bool left, bool chained) {
  using Ids = GlobalAnimIDs;
  if (chained) return left ? Ids::GetAnimIDDashToLeftDash : Ids::GetAnimIDDashToRightDash;
  return left ? Ids::GetAnimIDIdle2LeftDash : Ids::GetAnimIDIdle2RightDash;
}

// Left and right on land, then left and right in the water.
int DashSound(bool left, bool in_water) { return (in_water ? 3 : 1) + (left ? 0 : 1); }

}  // namespace

void SBOP_Dash::PlayAnimation(bool /*isCrossfade*/) {
  if (player() != nullptr) {
    // A right dash in the water gives 3 + 1 = sound 4, a left one on land sound 1.
    player()->player_sound_player->PlayDashSound(DashSound(isLeftDash_, owner().InWater),
                                                 transform().position());
  }
  owner().animator->Play(DashState(isLeftDash_, IsJustCancelDelayAnimation));
  isLeftDash_ = !isLeftDash_;
}

Routine SBOP_Dash::DelayParticle() {
  // By then the player faces the way of the dash.
  co_await NextFrame();
  ParticleSystem& particle =
      owner().basicBehavior->isGrounded ? *ground_dash_particle : *air_dash_particle;
  // The effect takes the owner's place and turn once, at the start, and is not moved again here.
  particle.transform().SetPosition(owner().transform().position());
  particle.transform().SetRotation(owner().transform().rotation());
  particle.Play();
}

// Only the player dashes: anyone else who is given the dash goes through its moves on the spot.
void SBOP_Dash::UseSkill() {
  if (player() == nullptr) return;
  player()->isDashing = true;
  const Vec3& steering = owner().moveBehaviour->targetDirection();
  const Vec3 direction = IsAlmostZero(steering) ? arrow_skill_direction : steering;
  // Timed by the bonus phase rather than by the run, and built on whatever impact bonus_ still
  // holds.
  bonus_ = MovingSkill_SO::AddDashImpact(owner(), direction, bonus_dash_force, bonus_.impact,
                                         skill().more_time_animation, true);
  StartLunge(direction, skill().animation_fullEnd_time);
}

void SBOP_Dash::DoMoretimeAnimation(float deltaTime) {
  if (owner().moveBehaviour->jump_count() >= kDoubleJumpCount) {
    // The second jump adds the whole length of the bonus phase to its timer before ending the
    // skill, and bonus_ is not advanced in that frame.
    bonus_skill_timer += skill().more_time_animation;
    CancelOrDoneSkill();
  } else {
    bonus_.impact = MovingSkill_SO::DuringMoving(owner(), bonus_, deltaTime, vertical_speed, true);
  }
}

void SBOP_Dash::FullEndSkill() {
  LungePart::FullEndSkill();
  StopDashing();
}

void SBOP_Dash::ResetSkill() {
  LungePart::ResetSkill();
  StopDashing();
}

void SBOP_Dash::StopDashing() {
  if (player() != nullptr) player()->isDashing = false;
  bonus_ = {};
}

}  // namespace isles
