/*
 * Turns the stick into running and facing, once per late step. `LocalLateUpdate` hands over to the
 * boat when aboard; otherwise `MovementManagement` sets the speed, steers through `PlayerRotating`
 * and moves the mover, and `JumpManagement` then updates the vertical velocity, which the next
 * frame's move applies. `MoveBehaviorStart` has to run first, since it looks up the player and
 * fills the manager's slot.
 */
#include "game/locomotion/move_behaviour.hpp"

#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/boat/mountable_entity.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kStickRest = 0.001F;
constexpr float kStickFull = 0.9F;
constexpr float kStraightAheadTolerance = 0.12F;
constexpr int kHeldFrames = 5;

bool Exceeds(float horizontal, float vertical, float limit) {
  return std::abs(horizontal) > limit || std::abs(vertical) > limit;
}

// A stick at (0.05, 0.95) counts as straight ahead and one at (0.05, 0.8) does not, as the
// vertical must lie between 0.88 and 1.12.
bool IsStraightAhead(float horizontal, float vertical) {
  return std::abs(horizontal) < kStraightAheadTolerance &&
         vertical > 1.0F - kStraightAheadTolerance && vertical < 1.0F + kStraightAheadTolerance;
}

bool AllowsMoving(const SkillBaseObjectPart* playing) {
  return playing == nullptr || playing->IsCanUseWhenMoving();
}

}  // namespace

void MoveBehaviour::MoveBehaviorStart() {
  behaviourCode = kMoveBehaviourCode;
  source_entity->animator->SetBool(GlobalAnimIDs::GetParamIDGrounded, true);
  _fallTimeoutDelta = 0.0F;
  jump_count_ = 0;
  // Copied for `ResetGravity` and for the strength of a jump, so this must come before
  // `RemoveGravity` zeroes the originals.
  Default_Gravity_ = Gravity;
  Default_Anti_Gravity_ = Anti_Gravity;
  AddToBehaviorList();
  behaviourManager->RegisterDefaultBehaviour(behaviourCode);
  playerCharacter_ = object().Find<PlayerCharacter>();
}

void MoveBehaviour::LocalLateUpdate() {
  if (!IsCanMove || source_entity->IsStunt) return;
  if (playerCharacter_->mouting_entity != nullptr) {
    playerCharacter_->mouting_entity->MountLateUpdate();
    return;
  }
  MovementManagement(behaviourManager->h, behaviourManager->v, GlobalVariables::deltaTime);
  JumpManagement(GlobalVariables::deltaTime);
}

void MoveBehaviour::MovementManagement(float horizontal, float vertical, float deltaTime) {
  current_time_sound_ += deltaTime;
  UpdateSpeed(Exceeds(horizontal, vertical, kStickRest));

  const SkillBaseObjectPart* playing = source_entity->Entity_SBOP_Playing;
  // `AllowsMoving` is true when nothing plays, so the right side is reached with a skill present.
  const bool may_turn = AllowsMoving(playing) || playing->IsCanRotateWhenSkill();
  if (may_turn && !IsStraightAhead(horizontal, vertical)) PlayerRotating(horizontal, vertical);
  if (!AllowsMoving(playing)) return;

  if (isCanCharacterControllerMove) {
    MoveCharacter(deltaTime);
  } else {
    CountHeldFrame();
  }
}

void MoveBehaviour::UpdateSpeed(bool is_pushed) {
  SkillBaseObjectPart* playing = source_entity->Entity_SBOP_Playing;
  if (!is_pushed && !AllowsMoving(playing)) return;

  speed = is_pushed ? runSpeed : 0.0F;
  if (is_pushed && playing != nullptr) playing->CancelDelayAnimation();
  source_entity->animator->SetFloat(GlobalAnimIDs::GetParamIDSpeed, speed);
  // The timer also runs at rest, so after a pause longer than `time_between_sound` the first push
  // sounds at once.
  if (is_pushed && current_time_sound_ > time_between_sound) {
    current_time_sound_ = 0.0F;
    PlayFootstep();
  }
}

void MoveBehaviour::MoveCharacter(float deltaTime) {
  // Normalizing drops how far the stick is pushed, so a slight push already runs at full `speed`.
  // At speed 0 the vertical part still acts.
  const Vec3 velocity = Normalized(targetDirection_) * speed + kUp * _verticalVelocity;
  source_entity->characterController->Move(velocity * deltaTime);
}

void MoveBehaviour::CountHeldFrame() {
  // Four calls return here and the fifth lifts the hold, so the mover moves again on the sixth.
  // Frames in which a skill forbids moving do not count.
  if (++skip_count_ < kHeldFrames) return;
  skip_count_ = 0;
  isCanCharacterControllerMove = true;
}

void MoveBehaviour::PlayerRotating(float horizontal, float vertical) {
  targetDirection_ = GlobalVariables::AlongView(horizontal, vertical);

  if (behaviourManager->IsMoving() && !IsAlmostZero(targetDirection_)) {
    // With a soft target the body turns to the enemy while `MoveCharacter` still follows the
    // stick, which gives a sidestep; a dash faces its own way.
    const EntityBase* faced = playerCharacter_->virtual_cameras->soft_targeted_entity;
    const bool faces_enemy = faced != nullptr && !playerCharacter_->isDashing;
    RotateToDirection(faces_enemy
                          ? Normalized(faced->transform().position() - transform().position())
                          : targetDirection_);
  }
  // Up to 0.9 on both axes, a partial turn is added for a new direction: from 0 toward 90 degrees,
  // the step above gives 0.5 and this one brings it to 45.25.
  if (!Exceeds(horizontal, vertical, kStickFull)) behaviourManager->Repositioning();
}

void MoveBehaviour::RotateToDirection(const Vec3& target) {
  if (IsAlmostZero(Flat(target))) return;
  transform().SetLocalRotation(FromYaw(MoveTowardsAngle(transform().local_euler().y, YawOf(target),
                                                        behaviourManager->turnSmoothing)));
  behaviourManager->SetLastDirection(target);
}

void MoveBehaviour::InstantRotateToDirection(const Vec3& target) {
  if (IsAlmostZero(Flat(target))) return;
  transform().SetLocalRotation(FromYaw(YawOf(target)));
  behaviourManager->SetLastDirection(target);
}

}  // namespace isles
