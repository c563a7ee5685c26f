#pragma once

#include "game/locomotion/move_behaviour.hpp"

namespace isles {

// An enemy walks by its navigation agent. This only lets it fall while a knockback has that agent
// switched off, and switches the agent on again when it has found its feet.
class EnemyMoveBehaviour final : public MoveBehaviour {
 public:
  // The knockback leaves gravity to this behaviour; an arc brings its own.
  bool isOldForceMode = false;

  void LocalLateUpdate() override;

 private:
  void MovementManagement(float deltaTime);
  void JumpManagement(float deltaTime);
  void FindFeet();

  bool isDoneSetValue_ = false;
};

// Makes an agent keep the height at which its object was placed, relative to its parent.
class EditNavmeshOffset final : public Component {
 private:
  void OnStart() override { StartRoutine(SetOffset()); }
  Routine SetOffset();
};

}  // namespace isles
