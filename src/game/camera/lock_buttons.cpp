/*
 * Turns presses on two controls into calls on SelectAndLockTarget, whose hard target decides what
 * a press or a tap does.
 */
#include "game/camera/lock_buttons.hpp"

#include <utility>

#include "game/camera/camera_rotation_zone.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/controls/near_player_attack.hpp"

namespace isles {
namespace {

constexpr float kLockSearchRange = 24.0F;
constexpr float kReaimBelowAngle = 110.0F;

}  // namespace

void LookForwardCameraButton::OnPointerDown(const ui::PointerEvent& /*event*/) {
  if (selectAndLockTarget->targeted_entity != nullptr) {
    selectAndLockTarget->CameraUnlockTarget();
  } else if (EntityBase* target = nearPlayerAttack->GetTarget(kLockSearchRange)) {
    selectAndLockTarget->CameraLockTarget(*target);
  }
}

void AttackEnemyButtonClick::OnPointerUp(const ui::PointerEvent& /*event*/) {
  // The exchange comes first so that the tap is used up even without a hard lock. With one, a tap
  // at 95 degrees re-aims the camera and a tap at 110 does not.
  if (std::exchange(is_tap_, false) && selectAndLockTarget->targeted_entity != nullptr &&
      selectAndLockTarget->cameraRotationZone->angleBetweenLines() < kReaimBelowAngle) {
    selectAndLockTarget->Slow_SyncCombatgroupRotation();
  }
}

}  // namespace isles
