/*
 * Handles the vertical side of moving: jumps, landing, gravity and friction. `JumpAction` gives
 * the upward velocity and takes the manager's lock; `JumpManagement` pulls that velocity down
 * while in the air, until `Land` ends the fall and releases the lock. `_fallTimeoutDelta` tells
 * the two states apart, being at `FallTimeout` once landed and lower after leaving the ground.
 */
#include <cmath>

#include "engine/animation/animator.hpp"
#include "game/boat/mountable_entity.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kDoubleJumpFadeSeconds = 0.1F;
constexpr float kGroundPress = -2.0F;
// Gravity rests above this upward speed; a fall has no limit.
constexpr float kTerminalVelocity = 53.0F;
constexpr float kGroundFriction = 0.6F;
// A vertical wall has a normal with y 0 and flat ground one with y 1, so this takes in walls and
// overhangs.
constexpr float kWallNormalY = 0.1F;

}  // namespace

void MoveBehaviour::Jump() {
  // The dead do not jump: the leap would play over the fall and lift them when they are revived.
  if (!IsCanMove) return;
  // With a limit of 1, counts 0 and 1 both pass, which gives two jumps.
  if (source_entity->IsStunt || jump_count_ > max_jump_count_) return;
  if (playerCharacter_->mouting_entity != nullptr) {
    playerCharacter_->mouting_entity->UnmountObject(*playerCharacter_);
    return;
  }
  // The new limit applies from the next press: a jump out of the water leaves the count at 1
  // against a limit of 0, so no second jump follows before landing.
  max_jump_count_ = source_entity->InWater ? 0 : 1;

  const SkillBaseObjectPart* playing = source_entity->Entity_SBOP_Playing;
  const bool skill_gives_way = playing != nullptr && playing->IsCanUseWhenMoving();
  const bool is_in_charge =
      behaviourManager->IsCurrentBehaviour(behaviourCode) && !behaviourManager->IsOverriding();
  if (skill_gives_way || is_in_charge) JumpAction();
}

void MoveBehaviour::JumpAction() {
  Animator& animator = *source_entity->animator;
  if (jump_count_ > 0)
    animator.CrossFade(GlobalAnimIDs::GetAnimIDDoubleJump, kDoubleJumpFadeSeconds);
  PlayJumpSounds();
  ++jump_count_;
  if (source_entity->InWater) {
    source_entity->InWater = false;
    animator.SetBool(GlobalAnimIDs::GetParamIDInWater, false);
  }
  if (SkillBaseObjectPart* playing = source_entity->Entity_SBOP_Playing) playing->CancelAnimation();

  // With the defaults this is the root of 1.5 * 2 * 15 = 45, about 6.7 metres a second. The stored
  // gravity is used because `Gravity` is 0 after `RemoveGravity`, which would give no leap.
  _verticalVelocity = std::sqrt(jumpHeight * -2.0F * Default_Gravity_);
  if (!playerCharacter_->isDashing) animator.SetBool(GlobalAnimIDs::GetParamIDJump, true);
  behaviourManager->LockTempBehaviour(behaviourCode);
  behaviourManager->ChangeFriction(0.0F);
}

void MoveBehaviour::JumpManagement(float deltaTime) {
  UpdateSwimmingEffects();
  if (behaviourManager->isGrounded || source_entity->InWater) {
    // Already landed. Frames at the start of a jump that still feel the ground also return here,
    // so the upward velocity is untouched and the lock stays held.
    if (_fallTimeoutDelta >= FallTimeout) return;
    Land();
  } else {
    // Walking off a ledge uses up the first jump.
    if (jump_count_ == 0) jump_count_ = 1;
    if (_fallTimeoutDelta >= 0.0F) _fallTimeoutDelta -= deltaTime;
  }
  ApplyGravity(deltaTime);
}

void MoveBehaviour::Land() {
  StopFalling();
  SkillBaseObjectPart* playing = source_entity->Entity_SBOP_Playing;
  if (playing != nullptr && playing->IsJustCancelAnim()) playing->AfterCancelAnimation();
  // Must precede the reset: a count above 0 marks a jump or a fall, while the first landing after
  // the start stays silent.
  if (jump_count_ > 0) PlayLanding();
  jump_count_ = 0;
  if (behaviourManager->isGrounded) behaviourManager->ChangeFriction(kGroundFriction);
  source_entity->animator->SetBool(GlobalAnimIDs::GetParamIDJump, false);
  behaviourManager->UnlockTempBehaviour(behaviourCode);
}

void MoveBehaviour::StopFalling() {
  _fallTimeoutDelta = FallTimeout;
  // An upward velocity is kept, so touching something while rising does not cut a jump short.
  if (_verticalVelocity < 0.0F) _verticalVelocity = isAntiGravity ? 0.0F : kGroundPress;
}

void MoveBehaviour::ApplyGravity(float deltaTime) {
  if (_verticalVelocity >= kTerminalVelocity) return;
  _verticalVelocity += isAntiGravity ? Anti_Gravity : Gravity * deltaTime;
}

void MoveBehaviour::RemoveGravity() { _verticalVelocity = Gravity = Anti_Gravity = 0.0F; }

void MoveBehaviour::ResetGravity() {
  Gravity = Default_Gravity_;
  Anti_Gravity = Default_Anti_Gravity_;
}

void MoveBehaviour::OnContactStay(const Hit& contact) {
  if (behaviourManager->IsCurrentBehaviour(behaviourCode) &&
      behaviourManager->lastFriction() != 0.0F && contact.normal.y <= kWallNormalY) {
    behaviourManager->ChangeFriction(0.0F);
  }
}

void MoveBehaviour::OnContactExit(Collider& /*other*/) {
  if (behaviourManager->lastFriction() < kGroundFriction) {
    behaviourManager->ChangeFriction(kGroundFriction);
  }
}

}  // namespace isles
