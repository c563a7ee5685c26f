/*
 * Each late frame moves the pivot to the head, then lets one source turn it: a running lerp or a
 * boat first, else drags, else the player's own rotation. Two swings hold the yaw and pitch that
 * Orbit and LerpTo change, and ApplyAngles writes both to the transform.
 */
#include "game/camera/rotate_head_pos.hpp"

#include <algorithm>
#include <cmath>

#include "game/camera/camera_touching_raycast_update.hpp"
#include "game/camera/fixed_head_pos.hpp"
#include "game/globals/global_variables.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kOrbitSmoothSeconds = 0.1F;
constexpr float kLerpDoneDegrees = 0.01F;
constexpr float kBoatSwingRate = 3.0F;

// Straight between the two and back onto the sphere: from far round, it sets off slowly.
Quat NormalisedLerp(const Quat& from, const Quat& to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
  // round.
  const Quat end = glm::dot(from, to) < 0.0F ? -to : to;
  return glm::normalize(from * (1.0F - Clamp01(t)) + end * Clamp01(t));
}

}  // namespace

void RotateHeadPos::OnLateFrame() {
  transform().SetPosition(fixedHeadPos->transform().position());
  if (isCameraRotating() || isRotatingByButton) return;
  if (isCanMouseRotate) return Orbit();
  transform().SetLocalRotation(RotateTowards(transform().local_rotation(),
                                             player->transform().local_rotation(),
                                             speed_rotate * GlobalVariables::deltaTime));
}

void RotateHeadPos::Orbit() {
  // Clamping the drag caps the speed: by default a full sideways drag adds 3.6 degrees in a frame
  // of 0.02 seconds. Only the vertical target has limits; the horizontal one runs on past 360.
  const Vec2 drag = glm::clamp(cameraTouchingRaycastUpdate->TakeDrag(), -1.0F, 1.0F);
  horizontal_.target += horizontalAimingSpeed * drag.x * GlobalVariables::deltaTime;
  vertical_.target += verticalAimingSpeed * drag.y * GlobalVariables::deltaTime;
  vertical_.target = std::clamp(vertical_.target, minVerticalAngle, maxVerticalAngle);
  for (Swing* swing : {&horizontal_, &vertical_}) {
    swing->angle = SmoothDamp(swing->angle, swing->target, swing->velocity, kOrbitSmoothSeconds,
                              clock().delta_time());
  }
  ApplyAngles();
}

void RotateHeadPos::ApplyAngles() { transform().SetLocalEuler({-angleV(), angleH(), 0.0F}); }

Routine RotateHeadPos::LerpTo(Swing* swing, float goal, float speed) {
  swing->is_lerping = true;
  // After many turns one way, a step can be too small for a float to take.
  const float near_enough = std::max(kLerpDoneDegrees, std::abs(goal) * 1e-5F);
  while (std::abs(swing->angle - goal) > near_enough) {
    co_await EndOfFrame();
    swing->angle = Lerp(swing->angle, goal, speed * GlobalVariables::deltaTime);
    ApplyAngles();
  }
  // Setting the target too keeps the next Orbit from pulling the angle back to where the drags had
  // left it.
  swing->Set(goal);
  swing->is_lerping = false;
  ApplyAngles();
}

void RotateHeadPos::RotateHead(const Quat& rotation) {
  const Vec3 euler = ToEuler(rotation);
  transform().SetLocalRotation(rotation);
  horizontal_.Set(euler.y);
  // An euler x of 340 becomes -20 and so a vertical angle of 20, which undoes the sign change in
  // ApplyAngles.
  vertical_.Set(-DeltaAngle(0.0F, euler.x));
}

void RotateHeadPos::SmoothRotateToPlayer() {
  transform().SetLocalRotation(NormalisedLerp(transform().local_rotation(),
                                              player->transform().local_rotation(),
                                              GlobalVariables::deltaTime * kBoatSwingRate));
  // Keeps OnLateFrame from turning the pivot as well. This class does not clear the flag, and the
  // swings keep their old angles.
  isRotatingByButton = true;
}

}  // namespace isles
