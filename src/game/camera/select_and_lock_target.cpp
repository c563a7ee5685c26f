/*
 * Keeps the two target pointers and, with each change of them, the icons, the player's facing and
 * the cameras in step. OnFrame ends locks that have grown too long, and CountUnlock lets the soft
 * one run out. A new hard target goes through SetHardTarget, which drops the soft lock; a soft
 * lock set later can stand beside the hard one.
 */
#include "game/camera/select_and_lock_target.hpp"

#include "engine/behaviour/behaviour_tree.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/camera/camera_rotation_zone.hpp"
#include "game/camera/camera_touching_raycast_update.hpp"
#include "game/camera/combat_dual_camera.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/camera/third_person_orbit_cam.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kCountdownStep = 0.2F;
constexpr float kComfortTurn = 81.0F;
constexpr float kComfortYawSpeed = 5.0F;
constexpr float kComfortPitchSpeed = 2.0F;
constexpr Vec2 kOffScreen{-10000.0F};

void PlaceIcon(ui::RectTransform& icon, const EntityBase& target) {
  const Vec3 point = GlobalVariables::mainCamera->WorldToScreenPoint(
      target.LockTargetIconPosition->transform().position());
  // A point behind the camera would still project onto the screen, mirrored, so the icon is moved
  // out of view instead.
  icon.SetScreenPosition(point.z > 0.0F ? Vec2(point) : kOffScreen);
}

}  // namespace

void SelectAndLockTarget::OnStart() {
  for (CombatDualCamera* camera : combat_dual_cameras) camera->InitStart();
  SetActivedCombatdualCamera(0);
}

void SelectAndLockTarget::OnFrame() {
  if (targeted_entity != nullptr) {
    if (DistanceTo(*targeted_entity) >= distance_unlock_cam ||
        cameraTouchingRaycastUpdate->isRotating()) {
      CameraUnlockTarget();
    }
  } else if (soft_targeted_entity != nullptr &&
             DistanceTo(*soft_targeted_entity) >= distance_unlock_cam) {
    SoftUnlockTarget();
  }
  // Checked apart from the distances, so that an inactive soft target is dropped under a hard lock
  // too.
  if (soft_targeted_entity != nullptr && !soft_targeted_entity->object().active())
    SoftUnlockTarget();
}

void SelectAndLockTarget::OnLateFrame() {
  if (soft_targeted_entity != nullptr) {
    PlaceIcon(*softLock, *soft_targeted_entity);
  } else if (targeted_entity != nullptr) {
    PlaceIcon(*hardLock, *targeted_entity);
  }
}

float SelectAndLockTarget::DistanceTo(const EntityBase& target) const {
  return glm::distance(player->transform().position(), target.transform().position());
}

void SelectAndLockTarget::Face(const EntityBase& target) {
  player->moveBehaviour->InstantRotateToDirection(target.transform().position() -
                                                  player->transform().position());
}

void SelectAndLockTarget::SoftLockTarget(EntityBase& target) {
  if (player->IsStunt) return;
  target.ShowHealthBar();
  heathbarActivedList.push_back(&target);
  softLock->object().SetActive(true);
  soft_targeted_entity = &target;
  RotateCamToComfortAngle();
  Face(target);
  // A repeated lock starts the time over. One countdown at most may run, since a second would add
  // to the same count and end the lock early.
  count_time_lock_ = 0.0F;
  if (!routineCountUnlock_.running()) routineCountUnlock_ = StartRoutine(CountUnlock());
  if (CreativeBuild::IsSet(&CreativeBuild::isVisualSearchRange)) ShowSearchRange(target);
}

void SelectAndLockTarget::SoftUnlockTarget() {
  soft_targeted_entity = nullptr;
  softLock->object().SetActive(false);
}

// With the defaults the sum passes 3.1 at the 16th step, after about 3.2 seconds. SoftUnlockTarget
// does not stop this routine; a new lock just sets its count back to zero.
Routine SelectAndLockTarget::CountUnlock() {
  while (count_time_lock_ < max_time_lock) {
    co_await Seconds(kCountdownStep);
    count_time_lock_ += kCountdownStep;
  }
  SoftUnlockTarget();
}

void SelectAndLockTarget::RotateCamToComfortAngle() {
  // Under a hard lock the orbit is not on show, and where it last stood means nothing.
  if (rotateHeadPos->isCameraRotating() || targeted_entity != nullptr) return;
  const Vec3 from = player->transform().position();
  const Vec3 to = soft_targeted_entity->transform().position();
  const Vec3 line_of_sight = from - main_cam->transform().position();
  // An angle of 0 puts the target beyond the player as the camera sees it, and 180 on the camera's
  // own side. With the default, the view turns only above 100.
  if (AngleBetween(to - from, line_of_sight) <= uncomfortHorizontalAngle) return;

  // The turn is added to the present yaw: from 30 it goes to 111, or to -51 when the comparison
  // gives 1.
  const float turn =
      GlobalVariables::CompareLeftRight(from, to) == 1 ? -kComfortTurn : kComfortTurn;
  StartRoutine(
      rotateHeadPos->SmoothLerpHorizontal(rotateHeadPos->angleH() + turn, kComfortYawSpeed));
  StartRoutine(rotateHeadPos->SmoothLerpVertical(kComfortPitchSpeed));
}

void SelectAndLockTarget::ShowSearchRange(EntityBase& target) {
  auto* tree = target.object().Find<bt::BehaviourTree>();
  if (tree == nullptr || target.Entity_Unique_ID == last_unique_enemy_id_) return;
  last_unique_enemy_id_ = target.Entity_Unique_ID;
  // The tree has to hold a float variable of this name, as the pointer is read at once.
  const float search_distance = *tree->GetVariable<float>("Search Distance");
  visualizeSearchBox->SetActive(true);
  visualizeSearchBox->SetParent(&target.object());
  // The box inherits the enemy's scale, so that is divided out: a search distance of 10 on an
  // enemy of scale 2 gives a local scale of 10, which is 20 metres across.
  visualizeSearchBox->transform().SetLocal(Vec3(0.0F), kNoRotation,
                                           2.0F * search_distance / target.transform().scale());
}

void SelectAndLockTarget::SelectAndLockTargetRaycastHit(const Collider& collider) {
  // Goes first because RotateCamToComfortAngle does nothing while a hard target is set.
  CameraUnlockTarget();
  if (auto* tapped = collider.object().Find<EntityBase>()) {
    SoftLockTarget(*tapped);
  } else {
    SoftUnlockTarget();
  }
}

void SelectAndLockTarget::CameraLockTarget(EntityBase& target) {
  Face(target);
  if (targeted_entity == nullptr) {
    SetHardTarget(target);
    SwitchToCombatDualCamera();
  } else if (targeted_entity->Entity_Unique_ID != target.Entity_Unique_ID) {
    CameraSwitchTarget(target);
  }
}

// Needs a hard lock already held. The old target is told before SetHardTarget overwrites the
// pointer to it.
void SelectAndLockTarget::CameraSwitchTarget(EntityBase& target) {
  targeted_entity->UnlockTarget();
  SetHardTarget(target);
  CDCtoCDC();
}

void SelectAndLockTarget::SetHardTarget(EntityBase& target) {
  SoftUnlockTarget();
  targeted_entity = &target;
  cam->LockToTarget(target);
  target.LockedTarget();
  cameraRotationZone->enemy = &target.object();
  hardLock->object().SetActive(true);
}

void SelectAndLockTarget::CameraUnlockTarget() {
  // Lets callers end the lock without asking whether there is one.
  if (targeted_entity == nullptr) return;
  targeted_entity->UnlockTarget();
  targeted_entity = nullptr;
  cam->UnlockToTarget();
  SwitchToPlayerCamera();
  cameraRotationZone->enemy = cameraRotationZone->combat_dual_group = nullptr;
  hardLock->object().SetActive(false);
}

}  // namespace isles
