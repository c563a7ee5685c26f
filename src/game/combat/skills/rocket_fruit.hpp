#pragma once

#include "game/combat/effects/throwing_skill.hpp"
#include "game/combat/skills/lunge_part.hpp"
#include "game/combat/skills/thrown_part.hpp"

// The powers of the rocket fruit.
namespace isles {

// The rocket fist: it flies at the locked target, and is back as soon as it has hit.
class F_Rocket_SBOP_NormalAttack final : public ThrownPart, public ILockOnReceiver {
 public:
  F_Rocket_SBOP_NormalAttack()
      : ThrownPart({.side = DamageSide::Right,
                    .speed = 50.0F,
                    .knockback = 40.0F,
                    .launch_delay = 0.1F,
                    .effect_delay = 0.1F,
                    .home = {0.0F, 1.4F, 0.0F},
                    .lingers_only_once_released = true}) {}

  void CallBackLockOn(const Vec3& direction) override;

 private:
  void PlayAnimation(bool isCrossfade) override;
  void UseSkill() override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
};

// The air strike: five blasts that walk away along the aim, whatever their caller does next.
class F_Rocket_SBOP_SkillFirst final : public SkillBaseObjectPart {
 public:
  F_Rocket_SBOP_SkillFirst() : SkillBaseObjectPart(DamageSide::Right, /*knockback=*/200.0F) {}

 private:
  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override;
  void UseSkill() override;
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  // Its own steps bring it back: the end of its linger changes nothing.
  void FullEndMoreTimeDuring() override {}
  void ResetSkill() override;
  Routine DelayStrike(Vec3 direction);
  Routine Steps(Vec3 direction);
  void Return();

  RoutineHandle steps_;
};

// The rocket crash: a leap, a dive, and a shock where it lands.
class F_Rocket_SBOP_SkillSecond final : public LungePart {
 public:
  F_Rocket_SBOP_SkillSecond()
      : LungePart(DamageSide::Right, /*force=*/500.0F, /*knockback=*/300.0F) {}

 private:
  enum class Stage { kLeap, kTurning, kSlam };

  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override;
  void UseSkill() override;
  void DuringSkill(float deltaTime) override;
  void EndingSkill(float deltaTime) override { RunningSkill(deltaTime); }
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  void FullEndSkill() override;
  void RunningSkill(float deltaTime);
  Routine PlayLaterAnimations();
  Routine CountPhase1Time();

  Stage stage_ = Stage::kLeap;
  Vec3 first_arrow_direction_{0.0F};
};

}  // namespace isles
