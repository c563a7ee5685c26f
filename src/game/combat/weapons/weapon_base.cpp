/*
 * Draws, sheathes and shows weapons and gives them their skills, with the kit holding the shared
 * values and `WeaponObjectPart` the state of one weapon. `BaseAwake` must come first, since the
 * later steps reach the owner through `entity`, and `InitAndAddToList` must make the skill parts
 * before `HoldWeapon` binds them to buttons. Drawing and sheathing change the held weapon, the
 * buttons and the animator controller at once, while the model follows through `MoveModel`,
 * perhaps later. `move_model_routine` is the handle of that pending move.
 */
#include "game/combat/weapons/weapon_base.hpp"

#include "engine/animation/animator.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {
namespace {

constexpr float kDelayTickSeconds = 0.02F;

// The flag is a pulse: `SwitchController` raises it and this drops it on the next frame.
Routine RoutineDelayTurnOffIsChangeWeaponInWater(Animator* animator) {
  co_await NextFrame();
  animator->SetBool(GlobalAnimIDs::GetParamIDIsChangeWeaponInWater, false);
}

// To `controller`, or to the normal one for null. A swimmer goes on swimming.
void SwitchController(WeaponObjectPart& weapon, const CharacterControllerScriptBase* controller) {
  EntityBase& entity = *weapon.entity;
  entity.ChangeEntityAnimatorController(controller == nullptr, controller);
  // Set after the controller change, so that the new controller learns whether the entity is
  // swimming.
  entity.animator->SetBool(GlobalAnimIDs::GetParamIDInWater, entity.InWater);
  if (entity.InWater) {
    entity.animator->SetBool(GlobalAnimIDs::GetParamIDIsChangeWeaponInWater, true);
    weapon.StartRoutine(RoutineDelayTurnOffIsChangeWeaponInWater(entity.animator));
  }
}

void Hang(Object* model, const EntityBase& owner, const std::optional<WeaponPlacement>& placement,
          bool in_hand) {
  if (model == nullptr || !placement) return;
  const WeaponPose& pose = in_hand ? placement->on_hand : placement->on_leg;
  // The anchor comes first, because the position and the rotation that follow are local to it.
  // `pose.anchor` names a member of the owner, so one pose fits different entities, but it must
  // not be null.
  model->SetParent(owner.*pose.anchor, Keep::kLocalPlacement);
  model->transform().SetLocalPosition(pose.localPos);
  model->transform().SetLocalEuler(pose.localRot);
}

void ShowModels(const WeaponObjectPart& weapon, bool visible) {
  for (Object* model : {weapon.SubWeaponTransform, weapon.weaponModel}) {
    if (model != nullptr) model->SetActive(visible);
  }
}

}  // namespace

int GetWeaponTypeSlot(WeaponType type) {
  switch (type) {
    case WeaponType::Hand:
      return 0;
    case WeaponType::Sword:
    case WeaponType::Gun:
      return 1;
    case WeaponType::Fruit:
      return 2;
  }
  return -1;
}

AttributeName GetWeaponTypeAttribute(WeaponType type) {
  switch (type) {
    case WeaponType::Hand:
      break;
    case WeaponType::Sword:
      return AttributeName::Sword;
    case WeaponType::Gun:
      return AttributeName::Gun;
    case WeaponType::Fruit:
      return AttributeName::Fruit;
  }
  return AttributeName::Melee;
}

void WeaponBase::BaseAwake(EntityBase& entity, WeaponObjectPart& weapon_object) {
  weapon_object.entity = &entity;
  weapon_object.Initiate();
}

void WeaponBase::InitAndAddToList(WeaponObjectPart& weapon_object,
                                  const SkillButtons& buttons) const {
  // Stops at the first null, so the skills must be filled from the front: with a null at index 2,
  // a skill at index 3 would get no part, and `SetSkillSet` needs one.
  for (int i = 0; i < kWeaponSkillCount && skills[i] != nullptr; ++i) {
    SkillBaseObjectPart* part = nullptr;
    if (const DynamicSkill* button = buttons[i]) {
      part = &skills[i]->InitSkillObject(*button->entityUsingSkill, button->childHud_joystick,
                                         button->skill_cd_uiText, button->cooldownCover,
                                         &weapon_object);
    } else {
      part = &skills[i]->InitSkillObject(*weapon_object.entity, nullptr, nullptr, nullptr,
                                         &weapon_object);
      part->SetManaCost(0);
    }
    weapon_object.Weapon_Skill_SO_List[i] = skills[i];
    weapon_object.Weapon_Skill_SKOP_List[i] = part;
  }
}

void WeaponBase::PlayAnimationForSkill(EntityBase& entity, int animation_index,
                                       bool isCrossfade) const {
  if (animation_index < 0 || animation_index >= std::ssize(animation_states)) return;
  // With four fading states and a crossfade of 0.1, index 3 fades over 0.1 seconds on request,
  // while index 4 starts with a fade of 0.
  const bool fades = isCrossfade && animation_index < fading_states;
  entity.animator->CrossFade(animation_states[animation_index], fades ? crossfade_seconds : 0.0F);
}

void WeaponBase::HoldWeapon(WeaponObjectPart& weapon_object, const SkillButtons& buttons,
                            float time_delay) const {
  weapon_object.entity->Entity_weaponHolding = &weapon_object;
  SetSkillSet(weapon_object, buttons);
  SwitchController(weapon_object, unique_animatorController);
  MoveModel(weapon_object, &WeaponBase::HoldWeaponObject, time_delay);
}

void WeaponBase::UnholdWeapon(WeaponObjectPart& weapon_object, const SkillButtons& buttons,
                              float time_delay) const {
  weapon_object.entity->Entity_weaponHolding = nullptr;
  UnsetSkillSet(buttons);
  SwitchController(weapon_object, nullptr);
  MoveModel(weapon_object, &WeaponBase::UnholdWeaponObject, time_delay);
}

void WeaponBase::SetSkillSet(WeaponObjectPart& weapon_object, const SkillButtons& buttons) const {
  for (int i = 0; i < kWeaponSkillCount; ++i) {
    // A button without a skill in this kit keeps what it had, since clearing is left to
    // `UnsetSkillSet`.
    if (buttons[i] == nullptr || skills[i] == nullptr) continue;
    buttons[i]->ChangeSkill(*skills[i], *weapon_object.Weapon_Skill_SKOP_List[i]);
  }
}

void WeaponBase::UnsetSkillSet(const SkillButtons& buttons) {
  for (DynamicSkill* button : buttons) {
    if (button != nullptr) button->ClearSkill();
  }
}

void WeaponBase::HoldWeaponObject(WeaponObjectPart& weapon_object) const {
  // This wait comes on top of `time_delay`: with 0.5 there and a `hold_delay` of 0.25, the model
  // of an owner who stands still reaches the hand after about 0.75 seconds.
  if (hold_delay > 0.0F) {
    weapon_object.move_model_routine = weapon_object.StartRoutine(ReachFor(&weapon_object));
  } else {
    HangModels(weapon_object, true);
  }
}

Routine WeaponBase::ReachFor(WeaponObjectPart* weapon_object) const {
  co_await Seconds(hold_delay);
  HangModels(*weapon_object, true);
}

void WeaponBase::UnholdWeaponObject(WeaponObjectPart& weapon_object) const {
  HangModels(weapon_object, false);
}

void WeaponBase::MoveModel(WeaponObjectPart& weapon_object, Move move, float time_delay) const {
  // Without this, a draw that is still waiting could put the model in the hand after the weapon
  // was sheathed.
  weapon_object.move_model_routine.Stop();
  if (time_delay > 0.0F) {
    weapon_object.move_model_routine =
        weapon_object.StartRoutine(DelayMoveModel(&weapon_object, move, time_delay));
  } else {
    (this->*move)(weapon_object);
  }
}

Routine WeaponBase::DelayMoveModel(WeaponObjectPart* weapon_object, Move move,
                                   float time_delay) const {
  const MoveBehaviour& movement = *weapon_object->entity->moveBehaviour;
  // Waits in short ticks so that movement can end the wait early. A `time_delay` of 0.1 takes
  // about five ticks if the owner stands still, and none if it is already moving.
  for (float waited = 0.0F; waited < time_delay && movement.speed <= 0.0F;) {
    co_await Seconds(kDelayTickSeconds);
    waited += kDelayTickSeconds;
  }
  (this->*move)(*weapon_object);
}

void WeaponBase::HangModels(const WeaponObjectPart& weapon_object, bool in_hand) const {
  Hang(weapon_object.weaponModel, *weapon_object.entity, placement, in_hand);
  Hang(weapon_object.SubWeaponTransform, *weapon_object.entity, sub_placement, in_hand);
}

void WeaponBase::EquipWeapon(WeaponObjectPart& weapon_object) const {
  ShowModels(weapon_object, true);
  MoveModel(weapon_object, &WeaponBase::UnholdWeaponObject, kAtOnce);
}

void WeaponBase::UnequipWeapon(WeaponObjectPart& weapon_object) {
  ShowModels(weapon_object, false);
}

float WeaponBase::GetNormalAttackAnimationFullEndTime() const {
  // A full end time of 0.5 makes `GetNormalAttackSpeed` 2, and the -1 makes it -1. Types other
  // than fruit need a first skill here.
  return weaponType == WeaponType::Fruit ? -1.0F : skills[0]->animation_fullEnd_time;
}

void WeaponBase::SetNormalAttackAnimationFullEndTime(float new_end_time) {
  // Both times get the same value, so no gap is left between the end and the full end.
  skills[0]->animation_end_time = new_end_time;
  skills[0]->animation_fullEnd_time = new_end_time;
}

}  // namespace isles
