#pragma once

#include "game/combat/skills/skill_base_object_part.hpp"

namespace isles {

// A skill whose own object is the projectile. It leaves its owner a moment after `Launch`, flies
// straight through the rest of the start phase and the linger phase, and is then back, hidden and
// harmless. It is also back before its next use and when it is cut short.
class ThrownPart : public SkillBaseObjectPart {
 public:
  float multiply_speed;

 protected:
  // `home` is its place on the owner.
  ThrownPart(DamageSide side, float speed, float launch_delay, const Vec3& home = {})
      : SkillBaseObjectPart(side),
        multiply_speed(speed),
        launch_delay_(launch_delay),
        home_(home) {}

  // Toward the locked target if there is one, else the way the owner faces.
  Vec3 LockOnDirection() const;
  void Launch(const Vec3& direction);
  // One frame of the flight.
  virtual void Fly();

  void InitSkill() override;
  void DuringSkill(float deltaTime) override;
  void MoreTimeDuring() override;
  void FullEndMoreTimeDuring() override;
  void ResetSkill() override;

 private:
  Routine DelayRelease();
  void Return();

  float launch_delay_;
  Vec3 home_;
  Vec3 velocity_throw_{0.0F};
  bool is_delay_done_ = false;
};

}  // namespace isles
