#pragma once

#include <array>

#include "engine/scene/component.hpp"
#include "game/globals/layers.hpp"

namespace isles {

class EntityBase;
class GenericBehaviour;
class JoystickBase;

// An entity's locomotion manager. Each frame it checks the ground, reads the movement stick and
// tells the animator of both. It runs the current behaviour, unless another overrides that; a
// temporary lock, which a jump takes, keeps the current one running even so.
class BasicBehaviour final : public Component {
 public:
  EntityBase* source_entity = nullptr;
  // Only the player has one.
  JoystickBase* moveJoystick = nullptr;
  // Degrees that one turning step may take; also the share of a turn that `Repositioning` makes.
  float turnSmoothing = 0.5F;
  // The ground is felt by a sphere whose centre is `GroundedOffset` below the feet.
  float GroundedOffset = -0.14F;
  float GroundedRadius = 0.28F;
  LayerMask GroundLayers = layers::kGroundMask;

  // This frame's stick and ground.
  float h = 0.0F;
  float v = 0.0F;
  bool isGrounded = false;

  bool IsMoving() const { return h != 0.0F || v != 0.0F; }
  bool IsHorizontalMoving() const { return h != 0.0F; }

  void SubscribeBehaviour(GenericBehaviour& behaviour);
  void RegisterDefaultBehaviour(int code) { currentBehaviour_ = defaultBehaviour_ = code; }
  // Takes over only from the default behaviour, and gives way only to it.
  void RegisterBehaviour(int code);
  void UnregisterBehaviour(int code);
  bool IsCurrentBehaviour(int code) const { return currentBehaviour_ == code; }
  int GetDefaultBehaviour() const { return defaultBehaviour_; }

  // There is one overriding slot. Both say whether they changed it.
  bool OverrideWithBehaviour(GenericBehaviour& behaviour);
  bool RevokeOverridingBehaviour(const GenericBehaviour& behaviour);
  // Whether that behaviour overrides; given none, whether any does.
  bool IsOverriding(const GenericBehaviour* behaviour = nullptr) const;

  // The first to ask holds the lock, and only it can release it.
  void LockTempBehaviour(int code);
  void UnlockTempBehaviour(int code);
  // Whether another behaviour holds it.
  bool GetTempLockStatus(int behaviourCodeIgnoreSelf = 0) const;

  const Vec3& GetLastDirection() const { return lastDirection_; }
  void SetLastDirection(const Vec3& direction) { lastDirection_ = direction; }
  // Makes one partial turn toward each new last direction; false when there is none to make.
  bool Repositioning();

  void ChangeFriction(float friction);
  float lastFriction() const { return lastFriction_; }

 private:
  static constexpr int kBehaviourCodes = 4;

  void OnStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

  GenericBehaviour* LiveCurrent() const;
  GenericBehaviour* Running() const;

  std::array<GenericBehaviour*, kBehaviourCodes> behaviours_{};
  GenericBehaviour* overridingBehaviour_ = nullptr;
  int currentBehaviour_ = 0;
  int defaultBehaviour_ = 0;
  int behaviourLocked_ = 0;
  Vec3 lastDirection_{0.0F};
  Vec3 tempLastDirection_{0.0F};
  float lastFriction_ = 0.0F;
};

}  // namespace isles
