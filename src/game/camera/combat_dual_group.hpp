#pragma once

#include "engine/camera/target_group.hpp"

namespace isles {

// What a combat camera follows: a target group of the player and the hard target's head. Its yaw
// says from where the pair is seen.
class CombatDualGroup final : public Component {
 public:
  // Member 0 is the player, member 1 the target.
  TargetGroup* selfTargetGroup = nullptr;
  // Children that mark where the camera may stand: over either shoulder, wide of either, or behind.
  // A side is the one on which the player is seen: the left markers lie to the right.
  Object* left_offset_transform = nullptr;
  Object* right_offset_transform = nullptr;
  Object* sub_left_offset = nullptr;
  Object* sub_right_offset = nullptr;
  Object* mid_offset = nullptr;

  Vec3 player_position() const {
    return selfTargetGroup->members[0].target->transform().position();
  }
  Vec3 target_position() const {
    return selfTargetGroup->members[1].target->transform().position();
  }

  // The group moves at once.
  void ChangeTarget(Object& target) {
    selfTargetGroup->members[1].target = &target;
    selfTargetGroup->Recompute();
  }

  void ChangeDoubleWeight(float player_weight, float target_weight) {
    selfTargetGroup->members[0].weight = player_weight;
    selfTargetGroup->members[1].weight = target_weight;
  }
};

}  // namespace isles
