#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

class Collider;
class Physics;

// Lets the physics step move its object, with the solid colliders on it and below it as one body.
// The object glides between steps. Setting its transform teleports it, and deactivating it stops
// it. Contacts are reported to the object of its first collider. Without one it stays where it is.
class RigidBody final : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  // Read when it becomes dynamic, and whenever its colliders change.
  float mass = 1.0F;
  // The share of its speed and of its spin that it loses in a second.
  float linear_damping = 0.0F;
  float angular_damping = 0.05F;
  bool use_gravity = true;
  bool freeze_rotation = false;
  bool freeze_height = false;

  // A kinematic body moves only by its transform, has no velocity and ignores forces.
  bool is_kinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  const Vec3& velocity() const { return velocity_; }
  void SetVelocity(const Vec3& velocity);
  // In newtons, for the length of the next step.
  void AddForce(const Vec3& force) { SetVelocity(velocity_ + force * (kStepSeconds / mass)); }

 private:
  friend class Collider;
  friend class Physics;
  struct Parts;

  struct Pose {
    Vec3 position{0.0F};
    Quat rotation = kNoRotation;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void StartSimulating();
  void StopSimulating();
  void LeaveSpace();
  void Rebuild();
  void AdoptTeleport();
  void BeforeStep();
  void AfterStep();
  void Show(float step_fraction);

  Physics* physics_ = nullptr;
  std::unique_ptr<Parts> parts_;
  std::vector<Collider*> colliders_;
  bool kinematic_ = false;
  bool reshaped_ = true;
  Vec3 velocity_{0.0F};
  // Of the body, in the object's axes but unscaled.
  Vec3 center_of_mass_{0.0F};
  // After the last two steps, and as last written to the transform.
  Pose previous_;
  Pose latest_;
  Pose shown_;
};

}  // namespace isles
