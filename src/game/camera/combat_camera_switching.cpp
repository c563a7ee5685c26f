/*
 * Switches between the orbit camera and two combat cameras that take turns, so that one can be
 * prepared while the other is live. A switch first turns the incoming camera's group, then picks
 * its place, and last swaps which objects are active. The rotation zone's angle decides whether
 * the orbit's yaw is kept and whether the wide places are used. Apart from
 * `GetCurrentVirtualCamera` and `SmoothSwitchDualCamera`, which check for it, the functions that
 * aim a group need a target.
 */
#include "game/camera/camera_rotation_zone.hpp"
#include "game/camera/combat_dual_camera.hpp"
#include "game/camera/combat_dual_group.hpp"
#include "game/camera/fixed_head_pos.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/camera/third_person_orbit_cam.hpp"
#include "game/globals/global_variables.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// With the target near: above the first angle of the rotation zone the orbit's yaw is kept, and
// below the second the camera takes one of its wide places.
constexpr float kNearKeepYawAngle = 75.0F;
constexpr float kNearWideAngle = 85.0F;
constexpr float kSideSwitchTurn = 18.5F;

}  // namespace

VirtualCameraBase& SelectAndLockTarget::GetCurrentVirtualCamera() const {
  if (targeted_entity == nullptr) return *main_cam;
  return current_camera();
}

CombatDualCamera& SelectAndLockTarget::GetNextCombatDualCamera() const {
  return *combat_dual_cameras[1 - current_cam_index_];
}

void SelectAndLockTarget::SwitchToNextCombatdualCamera() {
  SetActivedCombatdualCamera(1 - current_cam_index_);
}

void SelectAndLockTarget::SetActivedCombatdualCamera(int index) {
  current_cam_index_ = index;
  // With the index already changed, "next" now means the camera being left.
  GetNextCombatDualCamera().object().SetActive(false);
  current_camera().object().SetActive(true);
}

void SelectAndLockTarget::SwitchToCombatDualCamera() {
  CombatDualCamera& camera = current_camera();
  const bool inside = SyncCombatgroupRotation(camera);
  SetOffsetForCombatDualCam(main_cam->transform().position(), camera, inside);
  main_cam->object().SetActive(false);
  camera.object().SetActive(true);
}

void SelectAndLockTarget::SwitchToPlayerCamera() {
  // Hands the combat camera's rotation to the orbit's head before the orbit camera comes on, so
  // that the view carries over.
  rotateHeadPos->RotateHead(current_camera().transform().local_rotation());
  main_cam->object().SetActive(true);
  current_camera().object().SetActive(false);
}

void SelectAndLockTarget::CDCtoCDC() {
  CombatDualCamera& next = GetNextCombatDualCamera();
  const bool inside = SyncCombatgroupRotation(next);
  // Measured from the camera still in use, so the next one takes the nearer side. The index
  // changes last, since `current_camera()` depends on it.
  SetOffsetForCombatDualCam(current_camera().transform().position(), next, inside);
  SwitchToNextCombatdualCamera();
}

bool SelectAndLockTarget::SyncCombatgroupRotation(CombatDualCamera& camera) {
  CombatDualGroup& group = *camera.combat_dual_group;
  // Comes first, because `target_position()` is read below for the yaw.
  group.ChangeTarget(targeted_entity->fixed_head_pos->object());

  const Vec3 from = player->transform().position();
  // Computed directly rather than read from the zone, which may still refer to the other group
  // until the end of this function.
  const float angle = CameraRotationZone::GetAngleBetweenManually(
      from, targeted_entity->transform().position(), cam->transform().position(),
      group.transform().position());
  // A near target at 80 degrees counts as inside and keeps the orbit's yaw. A distant one does so
  // only when 80 exceeds `far_max_angle_between`; otherwise the group turns to face the target.
  const bool inside = angle > far_max_angle_between ||
                      (angle > kNearKeepYawAngle && DistanceTo(*targeted_entity) < near_distance);
  const float yaw =
      inside ? rotateHeadPos->transform().local_euler().y : YawOf(group.target_position() - from);
  group.transform().SetLocalRotation(FromYaw(yaw));
  cameraRotationZone->combat_dual_group = &group.object();
  return inside;
}

void SelectAndLockTarget::SetOffsetForCombatDualCam(const Vec3& reference, CombatDualCamera& camera,
                                                    bool inside) {
  // Relies on `SyncCombatgroupRotation` having given the zone this group. The angle is refreshed
  // now because the next lines read it before the zone's own frame step.
  cameraRotationZone->InstantUpdateAngleBetween(targeted_entity->object());
  const bool wide = !inside && cameraRotationZone->angleBetweenLines() < kNearWideAngle &&
                    DistanceTo(*targeted_entity) < near_distance;
  const CombatDualGroup& group = *camera.combat_dual_group;
  const Object& left = wide ? *group.sub_left_offset : *group.left_offset_transform;
  const Object& right = wide ? *group.sub_right_offset : *group.right_offset_transform;
  // The side nearer to `reference` wins, and a tie goes to the right. The side is passed on even
  // when the camera takes the middle place.
  const bool is_left = glm::distance(left.transform().position(), reference) <
                       glm::distance(right.transform().position(), reference);
  const Object& side = is_left ? left : right;
  camera.StandAt(inside ? *group.mid_offset : side, is_left);
}

void SelectAndLockTarget::SmoothSwitchDualCamera(bool isLeft) {
  if (targeted_entity == nullptr) return;
  const Transform& old_place = current_camera().transform();
  const Transform& old_group = current_camera().combat_dual_group->transform();
  CombatDualCamera& next = GetNextCombatDualCamera();
  CombatDualGroup& group = *next.combat_dual_group;

  next.StandOnSide(isLeft);
  const float turn = isLeft ? kSideSwitchTurn : -kSideSwitchTurn;
  // From a yaw of 30 degrees, going left gives 48.5 and going right gives 11.5.
  group.transform().SetLocalEuler(old_group.local_euler() + kUp * turn);
  group.ChangeTarget(targeted_entity->fixed_head_pos->object());
  // The incoming camera copies the old one's local pose, so the change of view comes from the
  // group's turn.
  next.transform().SetLocalPosition(old_place.local_position());
  next.transform().SetLocalRotation(old_place.local_rotation());
  group.transform().SetLocalPosition(old_group.local_position());
  SwitchToNextCombatdualCamera();
}

void SelectAndLockTarget::Slow_SyncCombatgroupRotation() {
  // Unlike `CDCtoCDC`, this switches first and then adjusts the camera that has become current.
  SwitchToNextCombatdualCamera();
  CombatDualCamera& camera = current_camera();
  SyncCombatgroupRotation(camera);
  const int side = GlobalVariables::CompareLeftRight(player->transform().position(),
                                                     camera.combat_dual_group->target_position());
  // A result of 0 selects the left side; any other selects the right.
  camera.StandOnSide(side == 0);
}

}  // namespace isles
