#pragma once

#include "game/combat/skills/skill_base_object_part.hpp"

namespace isles {

// A skill whose own object is the projectile. It leaves its owner a moment after `Launch`, flies
// straight through the rest of the start phase and the linger phase, and is then back and hidden,
// its hitbox keeping its own time. It is also back before its next use and when it is cut short.
class ThrownPart : public SkillBaseObjectPart {
 public:
  float multiply_speed;

 protected:
  struct Style {
    DamageSide side = DamageSide::Left;
    float speed = 0.0F;
    float knockback = 0.0F;
    float launch_delay = 0.0F;
    // When its effect shows, and with what sound.
    float effect_delay = 0.2F;
    int effect_voice = kNoSound;
    // The effect is the weapon itself, so the hands are empty while it shows.
    bool throws_weapon = false;
    // Its place on the owner.
    Vec3 home{0.0F};
    // Else it flies on through the linger phase even if it never left the hand.
    bool lingers_only_once_released = false;
  };

  explicit ThrownPart(const Style& style)
      : SkillBaseObjectPart(style.side, style.knockback),
        multiply_speed(style.speed),
        style_(style) {}

  // Toward the locked target if there is one, else the way the owner faces.
  Vec3 LockOnDirection() const;
  void Launch(const Vec3& direction);
  // One frame of the flight.
  virtual void Fly();

  void InitSkill() override;
  void PlayParticle() override;
  void DuringSkill(float deltaTime) override;
  void MoreTimeDuring() override;
  void FullEndMoreTimeDuring() override;
  void ResetSkill() override;

 private:
  Routine DelayEmptyHands();
  Routine DelayRelease();
  void Return();

  Style style_;
  Vec3 velocity_throw_{0.0F};
  bool is_delay_done_ = false;
};

}  // namespace isles
