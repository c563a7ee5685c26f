/*
 * Picks which movement behaviour runs, feels the ground and hands stick and ground to the
 * animator. Behaviours subscribe under their code; `Running` chooses between the current and the
 * overriding one, and `OnStep` and `OnLateFrame` forward to whichever it returns. `OnFrame`
 * refreshes `h`, `v` and `isGrounded`, which the move behaviour reads in its late step. Code 0
 * stands for an unheld lock, so a behaviour that locks needs a code above 0.
 */
#include "game/locomotion/basic_behaviour.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/controls/joystick_base.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/generic_behaviour.hpp"

namespace isles {
namespace {

constexpr float kStickDampSeconds = 0.1F;

}  // namespace

void BasicBehaviour::OnFrame() {
  Animator& animator = *source_entity->animator;
  // With the default offset of -0.14 the centre lies 0.14 above the feet, so the radius of 0.28
  // reaches 0.14 below them.
  isGrounded = world().Get<Physics>().CheckSphere(transform().position() + kDown * GroundedOffset,
                                                  GroundedRadius, {GroundLayers});
  // The sphere finds nothing under one who is caught in a cleft, and who could then never jump out.
  const CharacterMover* mover = source_entity->characterController;
  if (mover != nullptr && mover->is_wedged()) isGrounded = true;
  animator.SetBool(GlobalAnimIDs::GetParamIDGrounded, isGrounded);
  if (moveJoystick == nullptr) return;

  h = moveJoystick->Horizontal();
  v = moveJoystick->Vertical();
  if (source_entity->IsPlayer) animator.SetBool(GlobalAnimIDs::GetParamIDIsPressMove, IsMoving());
  const float seconds = GlobalVariables::deltaTime;
  // The animator gets damped values, while `h` and `v` stay raw so that `IsMoving` answers at
  // once.
  animator.SetFloat(GlobalAnimIDs::GetParamIDHorizontal, h, kStickDampSeconds, seconds);
  animator.SetFloat(GlobalAnimIDs::GetParamIDVertical, v, kStickDampSeconds, seconds);
}

void BasicBehaviour::OnStep() {
  if (GenericBehaviour* behaviour = Running()) {
    behaviour->LocalFixedUpdate();
  } else {
    Repositioning();
  }
}

void BasicBehaviour::OnLateFrame() {
  if (GenericBehaviour* behaviour = Running()) behaviour->LocalLateUpdate();
}

GenericBehaviour* BasicBehaviour::LiveCurrent() const {
  GenericBehaviour* current = behaviours_.at(currentBehaviour_);
  return current != nullptr && current->live() ? current : nullptr;
}

// A held lock sets the override aside without clearing it, so an overriding behaviour that is not
// revoked meanwhile resumes on release. The result is null when the current slot is empty or its
// behaviour is not live.
GenericBehaviour* BasicBehaviour::Running() const {
  return behaviourLocked_ > 0 || !IsOverriding() ? LiveCurrent() : overridingBehaviour_;
}

void BasicBehaviour::SubscribeBehaviour(GenericBehaviour& behaviour) {
  behaviours_.at(behaviour.behaviourCode) = &behaviour;
}

void BasicBehaviour::RegisterBehaviour(int code) {
  if (currentBehaviour_ == defaultBehaviour_) currentBehaviour_ = code;
}

void BasicBehaviour::UnregisterBehaviour(int code) {
  if (currentBehaviour_ == code) currentBehaviour_ = defaultBehaviour_;
}

bool BasicBehaviour::OverrideWithBehaviour(GenericBehaviour& behaviour) {
  if (IsOverriding(&behaviour)) return false;
  if (GenericBehaviour* current = LiveCurrent()) current->OnOverride();
  overridingBehaviour_ = &behaviour;
  return true;
}

bool BasicBehaviour::RevokeOverridingBehaviour(const GenericBehaviour& behaviour) {
  if (!IsOverriding(&behaviour)) return false;
  overridingBehaviour_ = nullptr;
  return true;
}

bool BasicBehaviour::IsOverriding(const GenericBehaviour* behaviour) const {
  return overridingBehaviour_ != nullptr &&
         (behaviour == nullptr || behaviour->behaviourCode == overridingBehaviour_->behaviourCode);
}

void BasicBehaviour::LockTempBehaviour(int code) {
  if (behaviourLocked_ == 0) behaviourLocked_ = code;
}

void BasicBehaviour::UnlockTempBehaviour(int code) {
  if (behaviourLocked_ == code) behaviourLocked_ = 0;
}

bool BasicBehaviour::GetTempLockStatus(int behaviourCodeIgnoreSelf) const {
  return behaviourLocked_ != 0 && behaviourLocked_ != behaviourCodeIgnoreSelf;
}

bool BasicBehaviour::Repositioning() {
  // The copy in `tempLastDirection_` marks a direction as handled, so a flat one is turned toward
  // once, until `SetLastDirection` brings a different one.
  if (IsAlmostZero(lastDirection_) || IsAlmostZero(lastDirection_ - tempLastDirection_))
    return false;
  tempLastDirection_ = lastDirection_;
  lastDirection_.y = 0.0F;
  if (IsAlmostZero(lastDirection_)) return false;
  // At 0.5 this covers half of the angle: facing 0 with the direction at 90 degrees, one call ends
  // at 45.
  transform().SetLocalRotation(
      Slerp(transform().local_rotation(), LookRotation(lastDirection_), turnSmoothing));
  return true;
}

void BasicBehaviour::ChangeFriction(float friction) {
  // Without a mover `lastFriction_` stays as it was, so it tells what a mover was last given.
  if (source_entity->characterController == nullptr) return;
  source_entity->characterController->SetFriction(friction);
  lastFriction_ = friction;
}

}  // namespace isles
