/*
 * Keeps a target pointer and a lock flag together, and while the flag is set replaces a rotation
 * with the yaw towards that target. The check at the end of a frame does not clear them itself but
 * asks `selectAndLockTarget` to unlock.
 */
#include "game/camera/third_person_orbit_cam.hpp"

#include "engine/render/camera.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {

void ThirdPersonOrbitCam::LockToTarget(EntityBase& target) {
  targetOfCamera = &target;
  isLockToTarget = true;
}

void ThirdPersonOrbitCam::UnlockToTarget() {
  targetOfCamera = nullptr;
  isLockToTarget = false;
}

Quat ThirdPersonOrbitCam::IfLockTarget(const Quat& rotation) const {
  if (!isLockToTarget) return rotation;
  // The flag implies a target: `LockToTarget` sets both, and the pointer is not tested here.
  return FromYaw(YawOf(targetOfCamera->transform().position() - transform().position()));
}

void ThirdPersonOrbitCam::OnStart() {
  GlobalVariables::mainCamera = &object().Get<Camera>();
  GlobalVariables::thirdPersonCamera = this;
}

void ThirdPersonOrbitCam::OnLateFrame() {
  if (targetOfCamera != nullptr && !targetOfCamera->object().active()) {
    selectAndLockTarget->CameraUnlockTarget();
  }
}

}  // namespace isles
