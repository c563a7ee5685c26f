#pragma once

#include "game/combat/effects/crowd_control.hpp"
#include "game/combat/skills/thrown_part.hpp"

namespace isles {

// Grimbo hurls his blade straight ahead, and it drives back whomever it meets.
class SBOP_BossGrimbo_SkillFirst final : public ThrownPart {
 public:
  SBOP_BossGrimbo_SkillFirst()
      : ThrownPart(
            {.speed = 10.0F, .knockback = 200.0F, .launch_delay = 0.3F, .throws_weapon = true}) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void UseSkill() override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
};

// Kinger stuns whomever his slam catches, and holds them up and pounds them until it is over.
class SBOP_BossKingGorilla_SkillFirst final : public SkillBaseObjectPart {
 public:
  SBOP_BossKingGorilla_SkillFirst() : SkillBaseObjectPart(DamageSide::Left, /*knockback=*/2.05F) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override;
  void UseSkill() override { FaceAim(); }
  void DuringSkill(float deltaTime) override;
  void EndingSkill(float deltaTime) override { DuringSkill(deltaTime); }
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  void FullEndSkill() override;
  void ResetSkill() override;
  void LetGo();

  CaughtTargets targets_after_hit_;
};

}  // namespace isles
