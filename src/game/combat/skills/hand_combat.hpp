#pragma once

#include "game/combat/skills/combo_part.hpp"
#include "game/combat/skills/lunge_part.hpp"

// Fighting with bare hands.
namespace isles {

// Four punches, left first. Enemies use it too.
class H_Combat_SBOP_NormalAttack final : public ComboPart {
 public:
  H_Combat_SBOP_NormalAttack() : ComboPart(DamageSide::Left, {0, 1, 2, 1}) {}

 private:
  void BeforeComboHit(EntityBase& target) override;
};

// The tackle: a crouch, then a charge that flings whoever is in the way.
class H_Combat_SBOP_SkillFirst final : public LungePart {
 public:
  H_Combat_SBOP_SkillFirst()
      : LungePart(DamageSide::Right, /*force=*/200.0F, /*knockback=*/75.0F) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override;
  void UseSkill() override;
  void DuringSkill(float deltaTime) override;
  void EndingSkill(float deltaTime) override { Advance(deltaTime); }
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
};

// The ground smash, which flings everyone around.
class H_Combat_SBOP_SkillSecond final : public SkillBaseObjectPart {
 public:
  H_Combat_SBOP_SkillSecond() : SkillBaseObjectPart(DamageSide::Left, /*knockback=*/75.0F) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override;
  void UseSkill() override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  void FullEndSkill() override;
  Routine DelayShake();
};

}  // namespace isles
