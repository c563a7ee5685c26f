#pragma once

#include <array>

#include "game/combat/skills/skill_base_object_part.hpp"

namespace isles {

// A normal attack of four swings with alternating hands, the last of which knocks far. It starts
// over after a pause of 2 s, and cannot be pressed for 0.7 s from the start of its last swing.
class ComboPart : public SkillBaseObjectPart {
 public:
  static constexpr int kSwings = 4;

  bool CheckCanUseSkill(DynamicSkill* player_skill_button) override;

 protected:
  ComboPart(DamageSide first_side, const std::array<int, kSwings>& voices)
      : first_side_(first_side), voices_(voices) {}

  // Sounds the hit, and may aim it, just before its damage.
  virtual void BeforeComboHit(EntityBase& target) = 0;

 private:
  void PlayAnimation(bool isCrossfade) override;
  void UseSkill() override;
  void SkillUpdate(float deltaTime) override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  void ResetSkill() override;
  static Routine WaitDelayFullCombo();

  DamageSide first_side_;
  std::array<int, kSwings> voices_;
  int next_swing_ = 0;
  float time_back_counter_ = 0.0F;
  RoutineHandle lock_out_;
};

}  // namespace isles
