/*
 * Drives a boat from its forward button and the rider's steering. Each frame OnFrame decides
 * whether the boat is under way, then turns and speeds it up, rocks it or levels it, and last
 * restores its height. StartDriving and StartCoasting set the state that OnFrame reads, and a
 * routine lowers the speed after the button is released. SetOriginPos must run once the boat is in
 * place, for the height it records is imposed on every frame on the water.
 */
#include "game/boat/boat_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kCoastTickSeconds = 0.02F;
// Steering beyond this counts as a turn when the forward button is let go.
constexpr float kTurningInput = 0.5F;
// Degrees a frame for each unit of speed, and the speed that rocking counts as.
constexpr float kRollPerSpeed = 0.012F;
constexpr float kRockingSpeed = 3.3F;

}  // namespace

void BoatEffectController::StartEffect() {
  // `loop` is set again before playing because EndEffect clears it; ending this way lets the
  // particles already started run out.
  for (ParticleSystem* particles : boat_particles) {
    particles->loop = true;
    particles->Play();
  }
}

void BoatEffectController::EndEffect() {
  for (ParticleSystem* particles : boat_particles) particles->loop = false;
}

void BoatController::SetOriginPos() {
  origin_height_ = transform().position().y;
  EndDrive();
  SetUnderWay(false);
}

void BoatController::OnFrame() {
  // Otherwise the player would be revived on an island and pulled straight back aboard.
  if (player() != nullptr && player()->IsDeath) UnmountObject(*player());
  if (!onWater) return;
  const float dt = GlobalVariables::deltaTime;
  // Coasting counts as sailing, so the body stays movable and the wake continues until the speed
  // reaches zero.
  const bool should_sail = BoatButtonPress_ || speed_down_routine_.running();
  if (should_sail != under_way_) SetUnderWay(should_sail);

  if (player() == nullptr) {
    RotateBoatModelZ(0.0F, 0.0F, 0.0F);
  } else {
    UpdateTurnLimit(dt);
    if (BoatButtonPress_) {
      BoatMoveForward(dt);
    } else if (RotateBoatModelZ(is_left_ ? 1.0F : -1.0F, kRockingSpeed, max_z_idle)) {
      is_left_ = !is_left_;
    }
  }
  const Vec3 position = transform().position();
  if (position.y != origin_height_)
    transform().SetPosition({position.x, origin_height_, position.z});
}

void BoatController::SetUnderWay(bool under_way) {
  under_way_ = under_way;
  if (under_way) {
    boat_effect_controller->StartEffect();
  } else {
    boat_effect_controller->EndEffect();
  }
  // At rest the body is kinematic with the mesh collider; under way it moves by velocity with the
  // other collider. The three switch together, so exactly one collider is enabled after each
  // change.
  selfRigid->SetKinematic(!under_way);
  meshCollider->SetEnabled(!under_way);
  selfCollider->SetEnabled(under_way);
}

void BoatController::UpdateTurnLimit(float dt) {
  // The turning limit builds up while the rider steers and fades otherwise, so a turn starts
  // gently.
  const float change = player()->basicBehavior->IsMoving() ? acc_turnSmooth : -dec_turnSmooth;
  current_turnSmoothing_ =
      std::clamp(current_turnSmoothing_ + change * dt, 0.0F, max_turnSmoothing);
}

void BoatController::BoatMoveForward(float dt) {
  // Turning comes first, so that SetSpeed aims the velocity along the new heading.
  Rotating(player()->basicBehavior->h, player()->basicBehavior->v);
  player()->virtual_cameras->rotateHeadPos->SmoothRotateToPlayer();
  SetSpeed(std::min(current_speed_ + acc_speed * dt, max_speed));
}

void BoatController::SetSpeed(float speed) {
  current_speed_ = speed;
  selfRigid->SetVelocity(transform().forward() * speed);
}

void BoatController::StartDriving() {
  // The coasting routine would keep lowering the speed against the acceleration. The speed itself
  // is kept, so driving resumes from it.
  speed_down_routine_.Stop();
  BoatButtonPress_ = true;
}

void BoatController::StartCoasting() {
  const BasicBehaviour& steering = *player()->basicBehavior;
  const bool turns = std::max(std::abs(steering.h), std::abs(steering.v)) > kTurningInput;
  // A second release while coasting keeps the first deceleration. The stronger one needs both a
  // turn and full speed.
  if (!speed_down_routine_.running()) {
    const bool brakes = turns && current_speed_ >= max_speed;
    speed_down_routine_ = StartRoutine(SpeedDownRoutine(brakes ? dec_speed_break : dec_speed));
  }
  BoatButtonPress_ = false;
  FreeCamera();
}

Routine BoatController::SpeedDownRoutine(float dec) {
  while (current_speed_ > 0.0F) {
    // Clamping at exactly zero ends the loop and prevents sailing backwards.
    SetSpeed(std::max(current_speed_ - GlobalVariables::deltaTime * dec, 0.0F));
    co_await Seconds(kCoastTickSeconds);
  }
}

void BoatController::EndDrive() {
  BoatButtonPress_ = false;
  speed_down_routine_.Stop();
  current_turnSmoothing_ = 0.0F;
  SetSpeed(0.0F);
}

void BoatController::FreeCamera() {
  RotateHeadPos& pivot = *player()->virtual_cameras->rotateHeadPos;
  pivot.RotateHead(pivot.transform().local_rotation());
  pivot.isRotatingByButton = false;
}

void BoatController::Rotating(float h, float v) {
  const Vec3 direction = GlobalVariables::AlongView(h, v);
  if (!IsAlmostZero(direction)) RotateToDirection(h, direction);
  // Follows the turn because FaceRiderToBow replaces the rider's whole rotation, and the roll has
  // to be written back into it.
  RotateBoatModelZ(h, current_speed_, max_z_move);
}

void BoatController::RotateToDirection(float h, const Vec3& direction) {
  // In the world, for each mooring faces its own way.
  const float yaw = transform().yaw();
  const bool lies_to_starboard = GlobalVariables::CheckIsLeft(yaw, YawOf(direction));
  // Makes the boat turn to the side that is pushed. If the direction lies 120 degrees to starboard
  // while h is -1, its opposite lies 60 degrees to port and becomes the target. With h at 0 the
  // direction is used as it is.
  const bool on_wrong_side = lies_to_starboard ? h < 0.0F : h > 0.0F;
  const float target = YawOf(on_wrong_side ? -direction : direction);
  transform().SetRotation(FromYaw(MoveTowardsAngle(yaw, target, current_turnSmoothing_)));
  if (!DontDestroyGameManager::instance->IsRotatingZone) FaceRiderToBow();
}

void BoatController::FaceRiderToBow() {
  const Vec3 ahead = boatHandler->transform().position() - playerLocation->transform().position();
  player()->transform().SetLocalRotation(LookRotation(Flat(ahead)));
}

// Rolls the model one step and returns true once the limit on that side is reached, which OnFrame
// uses to reverse the rocking. Only the sign of horizontal matters, and zero eases back to level.
// Rocking moves 3.3 * 0.012 = 0.0396 degrees a call, so with a limit of 1 it passes the limit on
// the 26th step from level, and the 27th call returns true.
bool BoatController::RotateBoatModelZ(float horizontal, float speed, float max) {
  const float side = horizontal < 0.0F ? 1.0F : -1.0F;
  const bool is_max = horizontal != 0.0F && roll_ * side >= max;
  if (horizontal == 0.0F) {
    roll_ = MoveTowards(roll_, 0.0F, speed_to_zero);
  } else if (!is_max) {
    roll_ += side * speed * kRollPerSpeed;
  }
  boat_model->transform().SetLocalEuler({0.0F, 0.0F, roll_});
  if (player() != nullptr) {
    const Vec3 rider = player()->transform().local_euler();
    player()->transform().SetLocalEuler({rider.x, rider.y, roll_});
  }
  return is_max;
}

}  // namespace isles
