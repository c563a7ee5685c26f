#pragma once

#include "game/locomotion/generic_behaviour.hpp"

namespace isles {

class EntityBase;
class SkillBaseObjectPart;

// The locomotion behaviour that does nothing, and so holds an entity still while a skill that
// forbids moving plays. It also decides whether a new skill may cut in on the playing one.
class UseSkillBehaviour final : public GenericBehaviour {
 public:
  // When it says yes, the playing skill has given way and the entity is held for the new one.
  bool CanUseSkill(const EntityBase& entity, bool isSkillFullEnd,
                   SkillBaseObjectPart* last_playing_skill, const SkillBaseObjectPart& this_skill);
  // Holds the entity still, unless the skill leaves it free to move.
  void UseSkill(bool isSkillCanUseWhenMove);
  // Lets the entity go, unless the skill left it free to move: whichever skill holds it by now.
  void EndSkill(bool isSkillCanUseWhenMove);

 private:
  void OnStart() override;
};

}  // namespace isles
