#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/camera/see_through.hpp"

namespace isles {

class CameraRotationZone;
class CameraTouchingRaycastUpdate;
class Collider;
class CombatDualCamera;
class CombatDualGroup;
class EntityBase;
class MainVirtualCamera;
class PlayerCharacter;
class RotateHeadPos;
class ThirdPersonOrbitCam;
class VirtualCameraBase;
namespace ui {
class RectTransform;
}

// The player's camera hub, and its two locks on enemies, which can be held together. The soft lock
// is a marker that a tap or an attack sets, and that lapses. The hard lock lasts, and moves the
// view to one of two combat cameras, which hand over to each other. Each icon is shown exactly
// while its lock holds.
//
// The implementation is divided by topic: select_and_lock_target.cpp (the locks) and
// combat_camera_switching.cpp.
class SelectAndLockTarget final : public Component, public SeeThroughProps {
 public:
  PlayerCharacter* player = nullptr;
  ThirdPersonOrbitCam* cam = nullptr;
  CameraTouchingRaycastUpdate* cameraTouchingRaycastUpdate = nullptr;
  CameraRotationZone* cameraRotationZone = nullptr;
  RotateHeadPos* rotateHeadPos = nullptr;
  MainVirtualCamera* main_cam = nullptr;
  // Each knows its own group.
  std::array<CombatDualCamera*, 2> combat_dual_cameras{};
  ui::RectTransform* hardLock = nullptr;
  ui::RectTransform* softLock = nullptr;
  // One metre across; shows how far an enemy searches, in a build that asks for that.
  Object* visualizeSearchBox = nullptr;

  // Either lock ends this far from its target.
  float distance_unlock_cam = 17.0F;
  float max_time_lock = 3.1F;
  // A soft target further than this off the line of sight turns the camera.
  float uncomfortHorizontalAngle = 100.0F;
  // A hard lock keeps the orbit's yaw when the target is this near, or this well in line.
  float near_distance = 3.5F;
  float far_max_angle_between = 175.0F;

  EntityBase* soft_targeted_entity = nullptr;
  EntityBase* targeted_entity = nullptr;
  // Whose health bar a soft lock has shown, once for each time. The player hides and forgets them.
  std::vector<EntityBase*> heathbarActivedList;

  // Does nothing while the player is stunned.
  void SoftLockTarget(EntityBase& target);
  void SoftUnlockTarget();
  // Sets the hard lock, or moves it to another target.
  void CameraLockTarget(EntityBase& target);
  void CameraSwitchTarget(EntityBase& target);
  void CameraUnlockTarget();
  // A tap on an enemy: it ends the hard lock and soft-locks that enemy.
  void SelectAndLockTargetRaycastHit(const Collider& collider);

  VirtualCameraBase& GetCurrentVirtualCamera() const;
  // Hands over to the other combat camera: on that side, or lined up behind the player afresh.
  void SmoothSwitchDualCamera(bool isLeft);
  void Slow_SyncCombatgroupRotation();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  float DistanceTo(const EntityBase& target) const;
  void Face(const EntityBase& target);
  void RotateCamToComfortAngle();
  void ShowSearchRange(EntityBase& target);
  void SetHardTarget(EntityBase& target);
  Routine CountUnlock();

  CombatDualCamera& current_camera() const { return *combat_dual_cameras[current_cam_index_]; }
  CombatDualCamera& GetNextCombatDualCamera() const;
  void SwitchToCombatDualCamera();
  void SwitchToPlayerCamera();
  void CDCtoCDC();
  void SwitchToNextCombatdualCamera();
  void SetActivedCombatdualCamera(int index);
  // Aims the camera's group at the hard target. True when it keeps the orbit's yaw.
  bool SyncCombatgroupRotation(CombatDualCamera& camera);
  // Picks the place that is nearest to `reference`, where the view comes from.
  void SetOffsetForCombatDualCam(const Vec3& reference, CombatDualCamera& camera, bool inside);

  int current_cam_index_ = 0;
  float count_time_lock_ = 0.0F;
  RoutineHandle routineCountUnlock_;
  std::string last_unique_enemy_id_;
};

}  // namespace isles
