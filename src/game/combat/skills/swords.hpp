#pragma once

#include "game/combat/effects/crowd_control.hpp"
#include "game/combat/skills/combo_part.hpp"
#include "game/combat/skills/lunge_part.hpp"
#include "game/combat/skills/thrown_part.hpp"

// Fighting with the cutlass and with the two katanas.
namespace isles {

// Four slashes, right first.
class SwordComboPart : public ComboPart {
 protected:
  explicit SwordComboPart(const std::array<int, kSwings>& voices)
      : ComboPart(DamageSide::Right, voices) {}

 private:
  void BeforeComboHit(EntityBase& target) override;
};

class S_Cutlass_SBOP_NormalAttack final : public SwordComboPart {
 public:
  S_Cutlass_SBOP_NormalAttack() : SwordComboPart({6, 7, 8, 7}) {}
};

class S_DualKatana_SBOP_NormalAttack final : public SwordComboPart {
 public:
  S_DualKatana_SBOP_NormalAttack() : SwordComboPart({12, 13, 14, 13}) {}
};

// The dash slash, which cuts everyone that it passes.
class S_Cutlass_SBOP_SkillFirst final : public LungePart {
 public:
  S_Cutlass_SBOP_SkillFirst() : LungePart(DamageSide::Right, /*force=*/300.0F) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override;
  void UseSkill() override;
  void DuringSkill(float deltaTime) override { Advance(deltaTime); }
  void EndingSkill(float deltaTime) override { Advance(deltaTime); }
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
};

// The flying slash, which drives back everyone that it meets.
class S_Cutlass_SBOP_SkillSecond final : public ThrownPart {
 public:
  S_Cutlass_SBOP_SkillSecond()
      : ThrownPart({.speed = 25.0F, .knockback = 200.0F, .launch_delay = 0.2F}) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void UseSkill() override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
};

// The thrown blades, which drag along everyone that they meet and fling them at the end.
class S_DualKatana_SBOP_SkillFirst final : public ThrownPart {
 public:
  S_DualKatana_SBOP_SkillFirst()
      : ThrownPart({.speed = 20.0F,
                    .knockback = 75.0F,
                    .launch_delay = 0.3F,
                    .effect_voice = 16,
                    .throws_weapon = true}) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void UseSkill() override;
  void Fly() override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  void FullEndMoreTimeDuring() override;
  void ResetSkill() override;
  void LetGo();

  CaughtTargets targets_after_hit_;
};

// The whirlwind, which lifts and grinds everyone around.
class S_DualKatana_SBOP_SkillSecond final : public SkillBaseObjectPart {
 public:
  S_DualKatana_SBOP_SkillSecond() : SkillBaseObjectPart(DamageSide::Left, /*knockback=*/6.5F) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override { StartForThisUse(DelayParticle()); }
  void UseSkill() override;
  void DuringSkill(float deltaTime) override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  void FullEndSkill() override;
  void ResetSkill() override;
  Routine DelayParticle();

  CaughtTargets targets_after_hit_;
};

}  // namespace isles
