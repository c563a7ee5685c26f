/*
 * Drives the owner with one impulse. StartLunge builds it and begins the motion, each Advance
 * feeds the impact left by the last step into the next, and the end and reset hooks stop the
 * motion or clear the impulse.
 */
#include "game/combat/skills/lunge_part.hpp"

namespace isles {

void LungePart::StartLunge(const Vec3& direction, float seconds) {
  // Impact still left over goes into the new push.
  impulse =
      MovingSkill_SO::AddDashImpact(owner(), direction, dash_force, impulse.impact, seconds, true);
  MovingSkill_SO::StartMoving(owner(), impulse.impact, true, isAntiGravity);
}

void LungePart::Advance(float deltaTime, bool isMoveToPlayerFace) {
  impulse.impact =
      MovingSkill_SO::DuringMoving(owner(), impulse, deltaTime, vertical_speed, isMoveToPlayerFace);
}

void LungePart::EndSkill() { MovingSkill_SO::EndMoving(owner(), true, isAntiGravity); }

void LungePart::FullEndSkill() {
  SkillBaseObjectPart::FullEndSkill();
  impulse = {};
  MovingSkill_SO::FullEndMoving(owner());
}

void LungePart::ResetSkill() {
  SkillBaseObjectPart::ResetSkill();
  impulse = {};
}

}  // namespace isles
