#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class EntityBase;
class SelectAndLockTarget;

// On the main camera. It publishes that camera in `GlobalVariables` when it starts, mirrors the
// hard target for the skills, and ends the hard lock when its target is hidden.
class ThirdPersonOrbitCam final : public Component {
 public:
  SelectAndLockTarget* selectAndLockTarget = nullptr;

  EntityBase* targetOfCamera = nullptr;
  bool isLockToTarget = false;

  void LockToTarget(EntityBase& target);
  void UnlockToTarget();
  // While locked, the yaw from the camera to the target; otherwise `rotation`.
  Quat IfLockTarget(const Quat& rotation) const;

 private:
  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace isles
