// The run of a skill part, from its start to each of its ends.

#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/audio/sound_pool.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/skills/use_skill_behaviour.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/controls/skill_arrow_direction.hpp"
#include "game/controls/variable_joystick.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {

void SkillBaseObjectPart::BeforeUseSkill(bool isPlayAnim, bool isCrossfade) {
  // What the last use threw comes home before the next one throws it.
  if (more_time_during_timer_ > 0.0F) EndLinger();
  StopThisUse();
  SetEndSkillFlag(false);
  if (isPlayAnim) PlayAnimation(isCrossfade);
  PlayParticle();
  IsJustCancelDelayAnimation = false;
  owner().Queue_Next_Skill_Play = nullptr;
  // The timers stay where the last way out of a run left them: at 0, or a frame on for a press
  // that was queued behind this part's own full end. But a press in another skill's delay phase is
  // accepted even while this one is still sliding out, and that run would start near its end,
  // past the end that lets its owner go.
  if (isSkillStart) skill_timer = bonus_skill_timer = 0.0F;
  isSkillStart = true;
  isSkillEnd = isSkillFullEnd = isCancelAnim = isStartBonusTime_ = IsFullEndMoreTime_ = false;
  owner().Entity_SBOP_Playing = this;
  if (skill().delay_start_useskill_time > 0.0F && !skill().is_custom_time_start_hitbox) {
    delayStartHitboxRoutine_ = StartRoutine(DelayStartHitbox());
  }
  if (skillArrow != nullptr) skillArrow->ForwardRotation();
  HideArrow();
  owner().StopRestore();
  ConsumeManaWhenUseSkill();
  if (!skill().isCastingSkill) StartCooldown();
}

void SkillBaseObjectPart::ConsumeManaWhenUseSkill() {
  if (owner()._manaBar == nullptr || CreativeBuild::IsSet(&CreativeBuild::isNoMana)) return;
  owner().ChangeCurrentMana(-mana_cost);
}

void SkillBaseObjectPart::OnFrame() {
  const float deltaTime = GlobalVariables::deltaTime;
  if (isSkillStart && isStartBonusTime_) {
    if (bonus_skill_timer >= skill().more_time_animation) {
      AfterCancelAnimation();
    } else {
      DoMoretimeAnimation(deltaTime);
      if (isStartBonusTime_) bonus_skill_timer += deltaTime;
    }
    return;
  }
  if (isSkillStart) {
    AdvanceRun(deltaTime);
  } else if (more_time_during_timer_ > 0.0F) {
    MoreTimeDuring();
    more_time_during_timer_ -= deltaTime;
    if (more_time_during_timer_ <= 0.0F) EndLinger();
  }
  SkillUpdate(deltaTime);
}

void SkillBaseObjectPart::AdvanceRun(float deltaTime) {
  if (skill_timer >= skill().animation_fullEnd_time) {
    if (!isSkillFullEnd) {
      // The full end first, then the entity is let go, whichever skill holds it by now: a press
      // that the full end starts plays on with the entity free.
      FullEndSkill();
      owner().useSkillBehaviour->EndSkill(IsCanUseWhenMoving());
    }
    if (skill_timer < skill().animation_delayFullEnd_time) {
      skill_timer += deltaTime;
    } else {
      FullEndDelaySkill();
    }
    return;
  }
  const bool starting = skill_timer < skill().animation_end_time;
  if (starting) {
    DuringSkill(deltaTime);
  } else {
    EndingSkill(deltaTime);
  }
  // The hook may have ended the run, and the next one must start from 0.
  if (!isSkillStart) return;
  skill_timer += deltaTime;
  if (starting && skill_timer >= skill().animation_end_time) EndRun();
}

void SkillBaseObjectPart::EndRun() {
  isSkillEnd = true;
  EndSkill();
  owner().useSkillBehaviour->EndSkill(IsCanUseWhenMoving());
}

void SkillBaseObjectPart::FullEndSkill() {
  isSkillFullEnd = true;
  StopThisUse();
  if (skill().isCastingSkill) {
    StartCooldown();
    HideArrow();
  }
  if (!owner().isInCombat) owner().StartRestore();
  if (DynamicSkill* queued = owner().Queue_Next_Skill_Play) queued->PlayQueuedSkill();
  more_time_during_timer_ = skill().more_time_during_skill;
  if (more_time_during_timer_ <= 0.0F) HideEffects();
  if (skill().isCastingSkill) {
    if (auto* stick = dynamic_cast<VariableJoystick*>(skillJoystick)) stick->PointerUpEffect();
  }
}

void SkillBaseObjectPart::FullEndDelaySkill() {
  IsJustCancelDelayAnimation = false;
  BecomeIdle();
  SetEndSkillFlag(true);
}

void SkillBaseObjectPart::CancelDelayAnimation() {
  if (!isSkillFullEnd) return;
  FullEndDelaySkill();
  IsJustCancelDelayAnimation = true;
}

void SkillBaseObjectPart::CancelAnimation() {
  if (!isSkillEnd && !IsCanUseWhenMoving()) return;
  if (skill().more_time_animation > 0.0F) isStartBonusTime_ = true;
  owner().moveBehaviour->isAntiGravity = false;
  isCancelAnim = true;
  SetEndSkillFlag(true);
  InstantDisableHitBox();
}

void SkillBaseObjectPart::AfterCancelAnimation() {
  if (bonus_skill_timer < skill().more_time_animation) return;
  FullEndSkill();
  isStartBonusTime_ = isCancelAnim = false;
  BecomeIdle();
  bonus_skill_timer = 0.0F;
  owner().animator->SetFloat(GlobalAnimIDs::GetParamIDSpeed, 0.0F);
}

void SkillBaseObjectPart::CancelOrDoneSkill() {
  StopThisUse();
  EndRun();
  CancelAnimation();
  AfterCancelAnimation();
  EndLinger();
}

void SkillBaseObjectPart::BecomeIdle() {
  owner().Entity_SBOP_Playing = nullptr;
  isSkillStart = false;
  skill_timer = 0.0F;
}

void SkillBaseObjectPart::EndLinger() {
  more_time_during_timer_ = 0.0F;
  FullEndMoreTimeDuring();
}

void SkillBaseObjectPart::FullEndMoreTimeDuring() { IsFullEndMoreTime_ = true; }

void SkillBaseObjectPart::StopThisUse() {
  for (RoutineHandle& routine : routines_of_this_use_) routine.Stop();
  routines_of_this_use_.clear();
  if (AudioSource* loop = std::exchange(loop_sound_, nullptr); loop && SoundPool::Instance) {
    SoundPool::Instance->ManualStopLoopAudioSource(loop);
  }
}

void SkillBaseObjectPart::CutOff() {
  StopThisUse();
  StopAllRoutines();
  ResetSkill();
}

void SkillBaseObjectPart::ResetSkill() {
  BecomeIdle();
  isSkillEnd = isSkillFullEnd = isEndRoutineUseSkill = IsFullEndMoreTime_ = true;
  isCancelAnim = isStartBonusTime_ = IsJustCancelDelayAnimation = false;
  bonus_skill_timer = more_time_during_timer_ = cooldown_timer = 0.0F;
  if (isSkillDisplaying) ShowCooldown(false);
  DisableHitbox();
  HideEffects();
  HideArrow();
  owner().Queue_Next_Skill_Play = nullptr;
  owner().moveBehaviour->isAntiGravity = false;
  owner().useSkillBehaviour->EndSkill(IsCanUseWhenMoving());
}

void SkillBaseObjectPart::SetEndSkillFlag(bool ended) {
  owner().animator->SetBool(GlobalAnimIDs::GetParamIDEndSkill, ended);
}

}  // namespace isles
