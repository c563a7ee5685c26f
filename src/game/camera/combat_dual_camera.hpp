#pragma once

#include "engine/core/curve.hpp"
#include "game/camera/virtual_camera_base.hpp"

namespace isles {

class CameraBrain;
class CameraRotationZone;
class CombatDualGroup;
class SelectAndLockTarget;

// One of the twin cameras of the hard lock. It stands beside the player, keeps both fighters
// framed, steers its group after the line between them, and hands over to its twin when the player
// crosses to the other side of the target.
//
// Its curves and limits go by the ratio: the fighters' distance over its own from their group.
class CombatDualCamera final : public VirtualCameraBase {
 public:
  CameraBrain* cameraBrain = nullptr;
  CombatDualGroup* combat_dual_group = nullptr;
  SelectAndLockTarget* selectAndLockTarget = nullptr;
  CameraRotationZone* cameraRotationZone = nullptr;

  // The composer's minimum distance, by `curve` between two ratios.
  Curve curve;
  float min_distance = 0.37F;
  float max_distance = 3.63F;
  float min_dolly = 1.0F;
  float max_dolly = 27.0F;
  // Its minimum field of view, up to `min_distance` and beyond.
  float min_fov = 60.0F;
  float max_fov = 60.0F;
  // Its framing size, which falls by `curve_group_framing` up to a ratio.
  Curve curve_group_framing;
  float min_group_framing_size = 0.135F;
  float max_group_framing_size = 0.33F;
  float max_distance_framing_size = 0.7F;

  // The target's weight, the steering rate and the widest angle that is steered at all rise by
  // `curve_weight` between two ratios.
  Curve curve_weight;
  float min_distance_weight = 0.5F;
  float max_distance_weight = 1.5F;
  float min_weight = 1.0F;
  float max_weight = 4.0F;
  float min_normal_speed_modify = 0.9F;
  float max_normal_speed_modify = 2.5F;
  float min_far_max_angle_between = 150.0F;
  float max_far_max_angle_between = 170.0F;

  // Below this angle of the rotation zone it steers slowly, even with the target near.
  float min_angle = 90.0F;
  float slow_speed_modify = 0.92F;
  float near_distance = 3.5F;

  void InitStart();
  // At one of its group's markers, which counts as that side; and at a side's usual marker.
  void StandAt(const Object& marker, bool is_left);
  void StandOnSide(bool is_left);
  bool is_use_left_offset() const { return is_use_left_offset_; }

 private:
  void OnLateFrame() override;

  // False when the camera is on the wrong side of the player.
  bool Steer(const Vec3& player_target_line, float remoteness);
  void Frame(float ratio);

  Transposer* body_transposer_ = nullptr;
  GroupComposer* aim_groupComposer_ = nullptr;
  bool is_use_left_offset_ = false;
};

}  // namespace isles
