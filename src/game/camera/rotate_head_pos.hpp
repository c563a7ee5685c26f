#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class CameraTouchingRaycastUpdate;
class FixedHeadPos;
class PlayerCharacter;

// The pivot that the main camera orbits. It stays at the player's head and is turned by drags, by
// the comfort lerps of the target lock, or by a boat under way. Angles are degrees; a positive
// vertical one looks up.
class RotateHeadPos final : public Component {
 public:
  PlayerCharacter* player = nullptr;
  FixedHeadPos* fixedHeadPos = nullptr;
  CameraTouchingRaycastUpdate* cameraTouchingRaycastUpdate = nullptr;

  // Degrees a second while the finger moves, however fast.
  float horizontalAimingSpeed = 180.0F;
  float verticalAimingSpeed = 55.0F;
  float maxVerticalAngle = 10.0F;
  float minVerticalAngle = -60.0F;
  float comfortVertical = -20.0F;
  // When clear, it turns after the player at `speed_rotate` instead of following drags.
  bool isCanMouseRotate = true;
  float speed_rotate = 110.0F;

  // A boat's controls hold the pivot.
  bool isRotatingByButton = false;

  float angleH() const { return horizontal_.angle; }
  float angleV() const { return vertical_.angle; }
  // A comfort lerp holds it.
  bool isCameraRotating() const { return horizontal_.is_lerping || vertical_.is_lerping; }

  Routine SmoothLerpHorizontal(float newH, float speed) {
    return LerpTo(&horizontal_, newH, speed);
  }
  Routine SmoothLerpVertical(float speed) { return LerpTo(&vertical_, comfortVertical, speed); }
  // Snaps to `rotation`, and orbits on from there.
  void RotateHead(const Quat& rotation);
  // One frame's swing toward the way the player faces.
  void SmoothRotateToPlayer();

 private:
  struct Swing {
    float angle = 0.0F;
    float target = 0.0F;
    float velocity = 0.0F;
    bool is_lerping = false;

    // The smoothing keeps its speed, which the next drag takes up.
    void Set(float degrees) { angle = target = degrees; }
  };

  void OnLateFrame() override;

  void Orbit();
  void ApplyAngles();
  Routine LerpTo(Swing* swing, float goal, float speed);

  Swing horizontal_;
  Swing vertical_;
};

}  // namespace isles
