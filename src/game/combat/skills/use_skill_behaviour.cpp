/*
 * Decides whether an entity may start a skill, and overrides its locomotion while a skill that
 * forbids moving runs. On a yes, `CanUseSkill` has already called `UseSkill`. `EndSkill` needs the
 * same flag later, or the override stays.
 */
#include "game/combat/skills/use_skill_behaviour.hpp"

#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/entity/entity_base.hpp"
#include "game/locomotion/basic_behaviour.hpp"

namespace isles {

void UseSkillBehaviour::OnStart() {
  behaviourCode = kUseSkillBehaviourCode;
  AddToBehaviorList();
}

bool UseSkillBehaviour::CanUseSkill(const EntityBase& entity, bool isSkillFullEnd,
                                    SkillBaseObjectPart* last_playing_skill,
                                    const SkillBaseObjectPart& this_skill) {
  if (entity.IsStunt) return false;
  // A different skill that allows moving is cancelled even if it has not fully ended; the same
  // skill must wait for `isSkillFullEnd`.
  if (last_playing_skill != nullptr && last_playing_skill != &this_skill &&
      last_playing_skill->IsCanUseWhenMoving()) {
    last_playing_skill->CancelAnimation();
    last_playing_skill->AfterCancelAnimation();
  } else if (behaviourManager->IsOverriding() || !isSkillFullEnd) {
    return false;
  }
  UseSkill(this_skill.IsCanUseWhenMoving());
  return true;
}

void UseSkillBehaviour::UseSkill(bool isSkillCanUseWhenMove) {
  if (!isSkillCanUseWhenMove) behaviourManager->OverrideWithBehaviour(*this);
}

void UseSkillBehaviour::EndSkill(bool isSkillCanUseWhenMove) {
  if (!isSkillCanUseWhenMove) behaviourManager->RevokeOverridingBehaviour(*this);
}

}  // namespace isles
