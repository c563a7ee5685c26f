#pragma once

#include "engine/physics/listeners.hpp"
#include "game/locomotion/generic_behaviour.hpp"

namespace isles {

class EntityBase;
class ParticleSystem;
class PlayerCharacter;

// The default way of moving: running where the stick points as the camera sees it, jumping twice,
// falling and swimming, with their sounds and effects. Its late step is the player's; enemies
// bring their own.
//
// The implementation is divided by topic: move_behaviour.cpp (running and turning),
// move_jumping.cpp (jumps, gravity, friction) and move_feedback.cpp (sounds and effects).
class MoveBehaviour : public GenericBehaviour, public ContactListener {
 public:
  EntityBase* source_entity = nullptr;
  // The player's effects: the ripple of treading water, the strokes and where they splash, and the
  // puffs of a landing.
  Object* water_idle = nullptr;
  ParticleSystem* water_left = nullptr;
  ParticleSystem* water_right = nullptr;
  Object* offset_left = nullptr;
  Object* offset_right = nullptr;
  ParticleSystem* dust_particle = nullptr;
  ParticleSystem* water_dust_particle = nullptr;

  float runSpeed = 5.0F;
  float jumpHeight = 1.5F;
  float time_between_sound = 0.6F;
  // In metres a second for each second; under anti-gravity, for each frame.
  float Gravity = -15.0F;
  float Anti_Gravity = -0.01F;
  // For the arc of a knockback.
  Vec3 Gravity_Vector{0.0F, -15.0F, 0.0F};

  // State that other systems share.
  float speed = 0.0F;
  float _verticalVelocity = 0.0F;
  // Set by skills that hang in the air.
  bool isAntiGravity = false;
  // False while dead.
  bool IsCanMove = true;
  // Cleared, it holds the mover back for five frames.
  bool isCanCharacterControllerMove = true;

  // Called when the entity starts.
  void MoveBehaviorStart();
  void LocalLateUpdate() override;

  // The jump button. Aboard, it leaves the boat.
  void Jump();
  void JumpAction();
  int jump_count() const { return jump_count_; }
  // Where the stick steers, in the world; zero at rest.
  const Vec3& targetDirection() const { return targetDirection_; }

  // Entering and leaving the water.
  void RemoveGravity();
  void ResetGravity();

  // By one turning step, and at once. A direction with no bearing keeps the facing.
  void RotateToDirection(const Vec3& target);
  void InstantRotateToDirection(const Vec3& target);

  void MovementManagement(float horizontal, float vertical, float deltaTime);
  void JumpManagement(float deltaTime);
  void PlayerRotating(float horizontal, float vertical);

  void OnContactEnter(const Hit& contact) override { OnContactStay(contact); }
  void OnContactStay(const Hit& contact) override;
  void OnContactExit(Collider& other) override;

 protected:
  static constexpr float FallTimeout = 0.15F;

  // The pieces that every late step is made of.

  // Along the steering direction at `speed`, and up or down at the vertical velocity.
  void MoveCharacter(float deltaTime);
  // Turns a fall into the light press that keeps the feet on the ground.
  void StopFalling();
  void ApplyGravity(float deltaTime);

  // `FallTimeout` on the ground, and less once it has been left.
  float _fallTimeoutDelta = 0.0F;

 private:
  void UpdateSpeed(bool is_pushed);
  void CountHeldFrame();
  void Land();

  void PlayFootstep();
  void PlayJumpSounds();
  void PlayLanding();
  void UpdateSwimmingEffects();
  Routine PlayWater();

  PlayerCharacter* playerCharacter_ = nullptr;
  Vec3 targetDirection_{0.0F};
  float Default_Gravity_ = -15.0F;
  float Default_Anti_Gravity_ = -0.01F;
  int jump_count_ = 0;
  int max_jump_count_ = 1;
  int skip_count_ = 0;
  float current_time_sound_ = 0.0F;
  bool isLeftWater_ = false;
  RoutineHandle water_loop_routine_;
};

}  // namespace isles
