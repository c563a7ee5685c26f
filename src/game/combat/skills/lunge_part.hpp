#pragma once

#include "game/combat/effects/moving_skill.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"

namespace isles {

// A skill that carries its owner along. Gravity is off from `StartLunge` to the end of the run,
// and the motion is over at its full end.
class LungePart : public SkillBaseObjectPart {
 public:
  float dash_force;
  bool isAntiGravity = true;
  // Added to every step.
  Vec3 vertical_speed{0.0F};

 protected:
  LungePart(DamageSide side, float force, float knockback = 0.0F)
      : SkillBaseObjectPart(side, knockback), dash_force(force) {}

  // Faces `direction` and pushes off along it, with an impulse that dies away in `seconds`.
  void StartLunge(const Vec3& direction, float seconds);
  // One frame of the motion: along the impulse, or else the way the owner faces.
  void Advance(float deltaTime, bool isMoveToPlayerFace = false);

  void EndSkill() override;
  void FullEndSkill() override;
  void ResetSkill() override;

  Impulse impulse;
};

}  // namespace isles
