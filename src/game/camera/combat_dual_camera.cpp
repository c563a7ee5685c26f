/*
 * Each late frame under a hard lock, the fighters' spacing becomes a ratio, and the ratio a target
 * weight, a steering rate and a framing. Steer turns the group's yaw or asks SelectAndLockTarget
 * for the other camera; Frame then sets the composer. InitStart has to run first, since the later
 * steps use the two components it finds.
 */
#include "game/camera/combat_dual_camera.hpp"

#include "engine/camera/camera_brain.hpp"
#include "engine/camera/group_composer.hpp"
#include "game/camera/camera_rotation_zone.hpp"
#include "game/camera/combat_dual_group.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {

void CombatDualCamera::InitStart() {
  body_transposer_ = &object().Get<Transposer>();
  aim_groupComposer_ = &object().Get<GroupComposer>();
}

void CombatDualCamera::StandAt(const Object& marker, bool is_left) {
  body_transposer_->follow_offset = marker.transform().local_position();
  is_use_left_offset_ = is_left;
}

void CombatDualCamera::StandOnSide(bool is_left) {
  const CombatDualGroup& group = *combat_dual_group;
  StandAt(is_left ? *group.left_offset_transform : *group.right_offset_transform, is_left);
}

void CombatDualCamera::OnLateFrame() {
  if (selectAndLockTarget->targeted_entity == nullptr) return;
  CombatDualGroup& group = *combat_dual_group;
  const float own_distance = glm::distance(group.transform().position(), transform().position());
  const Vec3 player_target_line = group.target_position() - group.player_position();
  // With the fighters 4 apart and the camera 5 from the group, the ratio is 0.8. A camera right at
  // the group gets 0 instead of a division by zero.
  const float ratio = own_distance > 0.0F ? glm::length(player_target_line) / own_distance : 0.0F;

  const float remoteness =
      curve_weight.Evaluate(InverseLerp(min_distance_weight, max_distance_weight, ratio));
  group.ChangeDoubleWeight(1.0F, Lerp(min_weight, max_weight, remoteness));
  // During a blend the steering is skipped but the framing goes on. When Steer returns false, the
  // composer keeps its last settings.
  if (cameraBrain->is_blending() || Steer(player_target_line, remoteness)) Frame(ratio);
}

bool CombatDualCamera::Steer(const Vec3& player_target_line, float remoteness) {
  const float zone = cameraRotationZone->angleBetweenLines();
  const bool is_far_round = zone < min_angle;
  // At a remoteness of 0.5 the default limit is 160 degrees; from there up the yaw is left alone.
  if (zone >= Lerp(min_far_max_angle_between, max_far_max_angle_between, remoteness)) return true;
  if (!is_far_round && glm::length(player_target_line) <= near_distance) return true;

  CombatDualGroup& group = *combat_dual_group;
  const bool player_is_left =
      GlobalVariables::CompareLeftRight(group.player_position(), group.target_position()) == 0;
  if (player_is_left != is_use_left_offset_) {
    // A standing player causes no switch, yet the result is false either way, so nothing is
    // steered or framed from the wrong side.
    if (selectAndLockTarget->player->basicBehavior->IsMoving()) {
      selectAndLockTarget->SmoothSwitchDualCamera(player_is_left);
    }
    return false;
  }

  const float yaw = group.transform().local_euler().y;
  const float off_line = AngleBetween(group.transform().forward(), player_target_line);
  // The angle off the line has no sign, so the side supplies it: at a yaw of 30 and 20 degrees
  // off, the goal is 50 with the player on the left and 10 otherwise.
  const float goal = player_is_left ? yaw + off_line : yaw - off_line;
  const float rate = is_far_round
                         ? slow_speed_modify
                         : Lerp(min_normal_speed_modify, max_normal_speed_modify, remoteness);
  group.transform().SetLocalRotation(
      FromYaw(LerpAngle(yaw, goal, GlobalVariables::deltaTime * rate)));
  return true;
}

void CombatDualCamera::Frame(float ratio) {
  GroupComposer& composer = *aim_groupComposer_;
  composer.minimum_field_of_view = ratio <= min_distance ? min_fov : max_fov;
  if (ratio <= min_distance) {
    composer.minimum_distance = min_dolly;
    composer.group_framing_size = max_group_framing_size;
  } else if (ratio > max_distance) {
    composer.minimum_distance = max_dolly;
  } else {
    // With the defaults, a ratio of 2 already has the smallest framing size, 0.135, while the
    // distance is only at the curve's midpoint.
    const float shrink = ratio > max_distance_framing_size
                             ? 1.0F
                             : curve_group_framing.Evaluate(
                                   InverseLerp(min_distance, max_distance_framing_size, ratio));
    composer.group_framing_size = Lerp(max_group_framing_size, min_group_framing_size, shrink);
    composer.minimum_distance =
        Lerp(min_dolly, max_dolly, curve.Evaluate(InverseLerp(min_distance, max_distance, ratio)));
  }
}

}  // namespace isles
