#pragma once

#include <vector>

#include "game/boat/mountable_entity.hpp"

namespace isles {

class BoatUIManager;
class Collider;
class ParticleSystem;
class RigidBody;

// The wake and the spray of a boat under way.
class BoatEffectController final : public Component {
 public:
  std::vector<ParticleSystem*> boat_particles;

  void StartEffect();
  // Each finishes its cycle.
  void EndEffect();
};

// A boat. While the forward button is held it gathers speed along its bow and turns to the side
// that its rider steers; let go, it coasts to rest. It stays at the height at which it was placed.
// Under way it is a dynamic body, and at rest a kinematic one with a deck to stand on.
//
// The implementation is divided by topic: boat_controller.cpp (sailing) and boat_boarding.cpp.
class BoatController final : public MountableEntity {
 public:
  // The visible hull, which rolls.
  Object* boat_model = nullptr;
  // Toward the bow: what the rider faces.
  Object* boatHandler = nullptr;
  BoatEffectController* boat_effect_controller = nullptr;
  BoatUIManager* BoatUI = nullptr;
  RigidBody* selfRigid = nullptr;
  // At rest, and under way.
  Collider* meshCollider = nullptr;
  Collider* selfCollider = nullptr;

  // Metres a second, and its change in a second; the last is for coasting out of a full-speed turn.
  float max_speed = 0.0F;
  float acc_speed = 0.0F;
  float dec_speed = 0.0F;
  float dec_speed_break = 0.0F;
  // The most degrees that it turns in a frame, and how that limit rises and falls in a second.
  float max_turnSmoothing = 0.3F;
  float acc_turnSmooth = 0.05F;
  float dec_turnSmooth = 0.05F;
  // Degrees of roll: at rest, in a turn, and by which it rights itself in a frame.
  float max_z_idle = 6.0F;
  float max_z_move = 11.0F;
  float speed_to_zero = 0.33F;

  // Kept by the water volume. Out of the water it does nothing at all.
  bool onWater = true;

  bool IsDeathObject() const override { return true; }
  float current_speed() const { return current_speed_; }

  void MountObject(PlayerCharacter& rider) override;
  // Also ends the drive, and gives the camera back to the player.
  void UnmountObject(PlayerCharacter& rider) override;

  // The forward button goes down and comes up.
  void StartDriving();
  void StartCoasting();
  // Comes to rest where it now is, and keeps that height.
  void SetOriginPos();

 private:
  void OnFrame() override;

  void SetUnderWay(bool under_way);
  void UpdateTurnLimit(float dt);
  void BoatMoveForward(float dt);
  void SetSpeed(float speed);
  Routine SpeedDownRoutine(float dec);
  void EndDrive();
  void FreeCamera();
  void Rotating(float h, float v);
  void RotateToDirection(float h, const Vec3& direction);
  void FaceRiderToBow();
  // Rolls toward the side of `horizontal`, or upright at 0. True when it is at `max` already.
  bool RotateBoatModelZ(float horizontal, float speed, float max);

  bool BoatButtonPress_ = false;
  bool under_way_ = false;
  float current_speed_ = 0.0F;
  float current_turnSmoothing_ = 0.0F;
  float origin_height_ = 0.0F;
  float roll_ = 0.0F;
  bool is_left_ = false;
  RoutineHandle speed_down_routine_;
};

}  // namespace isles
