#include "game/combat/skills/skill_base.hpp"

#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/skills/use_skill_behaviour.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {
namespace {

// An accepted press holds its owner still. If its run never starts, this lets go again.
class PendingStart {
 public:
  explicit PendingStart(SkillBaseObjectPart& part) : part_(&part) {}
  PendingStart(const PendingStart&) = delete;
  PendingStart& operator=(const PendingStart&) = delete;

  ~PendingStart() {
    if (!part_ || part_->isEndRoutineUseSkill) return;
    part_->isEndRoutineUseSkill = true;
    if (behaviour_) behaviour_->EndSkill(part_->IsCanUseWhenMoving());
  }

 private:
  Ref<SkillBaseObjectPart> part_;
  Ref<UseSkillBehaviour> behaviour_ = part_->owner().useSkillBehaviour;
};

}  // namespace

SkillBaseObjectPart& SkillBase::InitSkillObject(EntityBase& entity, JoystickBase* skillJoystick,
                                                ui::Text* cooldownText, Object* cooldownCover,
                                                WeaponObjectPart* weapon) const {
  SkillBaseObjectPart* part = nullptr;
  // Built whole, so that its hitbox and effects are off before any of them wakes.
  entity.world().Build([&] {
    part = &skill_holding_object(entity.object());
    part->Init(*this, weapon, entity, skillJoystick, cooldownText, cooldownCover);
  });
  return *part;
}

Routine SkillBase::UseSkill(SkillBaseObjectPart* skill_object, bool isPlayAnim, bool isCrossfade,
                            DynamicSkill* player_skill_button) {
  // A press whose run is about to start needs no second one.
  if (skill_object == nullptr || !skill_object->isEndRoutineUseSkill) co_return;
  if (!skill_object->CheckCanUseSkill(player_skill_button)) co_return;
  skill_object->isEndRoutineUseSkill = false;
  const PendingStart pending(*skill_object);
  co_await NextFrame();
  // The part was cut off in the meantime.
  if (skill_object->isEndRoutineUseSkill) co_return;
  skill_object->BeforeUseSkill(isPlayAnim, isCrossfade);
  skill_object->UseSkill();
  skill_object->isEndRoutineUseSkill = true;
}

}  // namespace isles
