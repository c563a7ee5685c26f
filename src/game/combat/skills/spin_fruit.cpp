/*
 * Runs a held spin that grinds whomever it touches, with one set of hooks whose branches depend on
 * the style's numbers. The press starts the sound, the move and a delayed effect; UseSkill then
 * turns the owner and, for a dash, launches the lunge. Hit collects targets and opens their damage
 * streams, and DuringSkill lifts the collected ones in each frame until the full end or a reset
 * empties the list.
 */
#include "game/combat/skills/spin_fruit.hpp"

#include "game/controls/joystick_base.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

constexpr float kEffectSeconds = 0.2F;

}  // namespace

void SpinPart::PlayAnimation(bool /*isCrossfade*/) {
  if (style_.loop_voice != kNoSound) PlayLoopVoice(style_.loop_voice);
  PlayKitAnimation(style_.animation);
}

void SpinPart::PlayParticle() { ShowEffectAfter(kEffectSeconds); }

void SpinPart::UseSkill() {
  FaceAim();
  if (!dashes()) return;
  StartLunge(arrow_skill_direction, skill().animation_fullEnd_time);
  // Has to follow StartLunge, so that nothing set up there can replace it.
  impulse.speedDecrease = 0.0F;
}

void SpinPart::DuringSkill(float deltaTime) {
  targets_after_hit_.Lift(*this, base_knocback_force);
  TurnTowardAim();
  if (dashes()) Advance(deltaTime, true);
}

void SpinPart::Hit(EntityBase& target, const Vec3& /*hit_pos*/, bool isEnterCollision) {
  // Nothing here takes a target out when it leaves the hitbox, so it goes on being lifted until
  // the list is cleared.
  if (base_knocback_force > 0.0F) targets_after_hit_.Add(target);
  StrikeOverTime(target, isEnterCollision, style_.hit_sound, style_.last_hit);
}

void SpinPart::EndSkill() {
  if (dashes()) LungePart::EndSkill();
}

void SpinPart::FullEndSkill() {
  if (dashes()) {
    LungePart::FullEndSkill();
  } else {
    // Skips the lunge's own ending, as no lunge was started.
    SkillBaseObjectPart::FullEndSkill();
  }
  // After the base call, which has stopped the loop sound by then.
  PlayVoice(style_.end_voice);
  targets_after_hit_.Clear();
  // Not once the button has gone to another weapon's skill: letting go would fire that.
  if (!dashes() && isSkillDisplaying) skillJoystick->OnPointerUp({});
}

void SpinPart::ResetSkill() {
  LungePart::ResetSkill();
  targets_after_hit_.Clear();
}

bool F_Spin_SBOP_SkillFirst::SkillCall(EntityBase& target, const Vec3& hit_pos,
                                       bool isEnterCollision) {
  // Refused before the base sees it, so a boat is neither caught nor damaged.
  if (target.object().tag == GlobalVariables::Tag_Boat) return false;
  return SpinPart::SkillCall(target, hit_pos, isEnterCollision);
}

}  // namespace isles
