#pragma once

#include "game/combat/effects/crowd_control.hpp"
#include "game/combat/skills/lunge_part.hpp"

// The powers of the spin fruit. All three are cast: they run while the button is held, follow its
// aim, and grind everyone that they touch.
namespace isles {

// What the three have in common. Only the dash has a force, and so goes anywhere; the others
// leave the owner's motion alone.
class SpinPart : public LungePart {
 protected:
  struct Style {
    int animation = 0;
    int loop_voice = kNoSound;
    int end_voice = kNoSound;
    int hit_sound = kNoSound;
    float dash_force = 0.0F;
    // Upward, in every frame, to those it has caught; at 0 it catches nobody.
    float knockback = 0.0F;
    bool last_hit = false;
  };

  explicit SpinPart(const Style& style)
      : LungePart(DamageSide::Left, style.dash_force, style.knockback), style_(style) {}

 private:
  bool dashes() const { return style_.dash_force > 0.0F; }

  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override;
  void UseSkill() override;
  void DuringSkill(float deltaTime) override;
  void EndingSkill(float deltaTime) override { DuringSkill(deltaTime); }
  void Hit(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
  void EndSkill() override;
  void FullEndSkill() override;
  void ResetSkill() override;

  Style style_;
  CaughtTargets targets_after_hit_;
};

// The spinning attack.
class F_Spin_SBOP_NormalAttack final : public SpinPart {
 public:
  F_Spin_SBOP_NormalAttack()
      : SpinPart({.animation = 0, .loop_voice = 25, .hit_sound = 6, .knockback = 4.5F}) {}
};

// The spinning dash, which never slows down and never hits a boat.
class F_Spin_SBOP_SkillFirst final : public SpinPart {
 public:
  F_Spin_SBOP_SkillFirst()
      : SpinPart({.animation = 1,
                  .loop_voice = 26,
                  .end_voice = 27,
                  .hit_sound = 7,
                  .dash_force = 200.0F,
                  .knockback = 5.0F}) {}

  bool SkillCall(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision) override;
};

// The spin burst, which ends with a heavy blow.
class F_Spin_SBOP_SkillSecond final : public SpinPart {
 public:
  F_Spin_SBOP_SkillSecond()
      : SpinPart({.animation = 2, .end_voice = 28, .hit_sound = 8, .last_hit = true}) {}
};

}  // namespace isles
