#pragma once

#include <vector>

#include "engine/scene/world.hpp"
#include "game/combat/skills/skill_base.hpp"
#include "game/entity/entity_types.hpp"

namespace isles {

class AudioSource;
class Collider;
class HitboxCollider;
class PlayerCharacter;
class SkillArrowDirection;
class UncommonParticleObject;

// One skill of one entity. It decides whether a press is accepted, drives the run through its
// phases, times the hitbox, takes the mana and counts the cooldown. A kind of skill derives from
// it and fills in the hooks:
//
//   press   PlayAnimation, PlayParticle, UseSkill   one frame after it is accepted
//   start   DuringSkill ... EndSkill                until `animation_end_time`
//   ending  EndingSkill ... FullEndSkill            until `animation_fullEnd_time`
//   delay                                           until `animation_delayFullEnd_time`
//   linger  MoreTimeDuring ... FullEndMoreTimeDuring
//
// A cancelled run has a bonus phase (DoMoretimeAnimation) and then its FullEndSkill. When the owner
// dies or is deactivated the part drops everything (ResetSkill) and is ready for use again.
//
// The implementation is divided by topic: skill_base_object_part.cpp (set-up and presses),
// skill_phases.cpp, skill_timers.cpp (hitbox and cooldown) and skill_toolkit.cpp.
class SkillBaseObjectPart : public Component {
 public:
  // Authored: its effects, which `Init` builds, hidden, under this object.
  std::vector<Prefab<UncommonParticleObject>> skill_particle_templates;

  const SkillBase* shared_skill_base = nullptr;
  EntityBase* entityBase = nullptr;
  // Null for the dash.
  WeaponObjectPart* weapon = nullptr;
  // The player's.
  JoystickBase* skillJoystick = nullptr;
  SkillArrowDirection* skillArrow = nullptr;
  // Where it is aimed; nothing aims an enemy's.
  Vec3 arrow_skill_direction{0.0F};
  // The hand that strikes.
  DamageSide current_damage_side = DamageSide::None;

  // Of the knockback that its kind deals, besides the one that comes with damage.
  float base_knocback_force = 0.0F;
  int mana_cost = 0;
  float cooldown_timer = 0.0F;
  // Set by the button that shows this part: it may write the countdown, and hide it when over.
  bool is_can_display_cd = false;
  bool isSkillDisplaying = false;

  // The phase. Idle is: not started, ended and fully ended.
  bool isSkillStart = false;
  bool isSkillEnd = true;
  bool isSkillFullEnd = true;
  bool isCancelAnim = false;
  // False between the acceptance of a press and the start of its run.
  bool isEndRoutineUseSkill = true;
  float skill_timer = 0.0F;

  SkillBaseObjectPart& Init(const SkillBase& skill, WeaponObjectPart* owning_weapon,
                            EntityBase& entity, JoystickBase* stick, ui::Text* cooldown_text,
                            Object* cooldown_cover);

  const SkillBase& skill() const { return *shared_skill_base; }
  EntityBase& owner() const { return *entityBase; }
  bool IsCanUseWhenMoving() const { return skill().isSkillCanUseWhenMove; }
  bool IsCanRotateWhenSkill() const { return skill().isCanRotateWhenSkill; }
  bool IsJustCancelAnim() const { return isCancelAnim; }
  float GetRemainingFullEndTime() const { return skill().animation_fullEnd_time - skill_timer; }
  // Whether the time of its hitbox is over.
  bool HasStruck() const;
  // A part that is done ignores hits, and its damage streams end.
  bool GetIsSkillDone() const;
  void SetManaCost(int cost) { mana_cost = cost; }
  // Whether the cooldown is over; and whether the mana suffices too.
  bool CheckCD() const { return cooldown_timer <= 0.0F; }
  bool CheckCDandMana() const;

  // Whether a press is accepted. One that comes a little too early is queued, if it has a button.
  virtual bool CheckCanUseSkill(DynamicSkill* player_skill_button);
  // Aims by the stick, else at the locked target, else ahead, and shows the arrow.
  void RotateArrow();
  void HideArrow();
  // The hitbox touched `target`, or let go of it. False if the hit is ignored.
  virtual bool SkillCall(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision);

  // A jump or another skill cuts in. Only a run that has ended or allows moving gives way.
  void CancelAnimation();
  // Finishes a cancelled run, once its bonus phase is over.
  void AfterCancelAnimation();
  // Cuts the delay phase short.
  void CancelDelayAnimation();
  // Ends the run and its linger phase now.
  void CancelOrDoneSkill();

  void EnableHitbox();
  // Also forgets whom it has hit.
  void DisableHitbox();
  // Also drops a timed switching on or off.
  void InstantDisableHitBox();

 protected:
  static constexpr int kNoSound = -1;

  // `side` is the hand that strikes, for a kind that always uses the same.
  explicit SkillBaseObjectPart(DamageSide side = DamageSide::None, float knockback = 0.0F)
      : current_damage_side(side), base_knocback_force(knockback) {}

  // Hooks. Overrides of the last three call the base first.

  virtual void InitSkill() {}
  virtual void PlayAnimation(bool isCrossfade) = 0;
  virtual void PlayParticle() {}
  virtual void UseSkill() = 0;
  virtual void DuringSkill(float /*deltaTime*/) {}
  virtual void EndSkill() {}
  virtual void EndingSkill(float /*deltaTime*/) {}
  virtual void DoMoretimeAnimation(float /*deltaTime*/) {}
  virtual void MoreTimeDuring() {}
  // In every frame but those of the bonus phase, playing or not.
  virtual void SkillUpdate(float /*deltaTime*/) {}
  // A hit that counts.
  virtual void Hit(EntityBase& /*target*/, const Vec3& /*hit_pos*/, bool /*isEnterCollision*/) {}
  // Ends the loop sound, and hides the effects unless the skill lingers.
  virtual void FullEndSkill();
  // Also called, before the next run starts, for a linger phase that is still going.
  virtual void FullEndMoreTimeDuring();
  // Back to idle without a sound or a blow. Its routines have been stopped.
  virtual void ResetSkill();

  // What kinds are made of. Sounds and shakes are the player's only, and do nothing for others.

  // The owner, if that is the player.
  PlayerCharacter* player() const { return player_; }
  // The hard-locked target, else the soft-locked one, else null.
  EntityBase* LockedTarget() const;
  void PlayKitAnimation(int animation_index, bool isCrossfade = false);
  void PlayVoice(int clip);
  // Until the full end.
  void PlayLoopVoice(int clip);
  void PlayHitSound(int clip, const Vec3& position);
  void ShakeCamera(float intensity, float seconds);
  // The shake of a special move.
  void ShakeCameraHard();
  // At once, and at the owner's turning rate.
  void FaceAim();
  void TurnTowardAim();

  // The first of its effects.
  UncommonParticleObject& effect() const { return *skill_particle_array_.front(); }
  void ShowEffect();
  void ShowEffectAfter(float seconds, int voice = kNoSound);
  void HideEffects();
  // Starts a routine that belongs to the present use: it is dropped when that ends or is cut short.
  void StartForThisUse(Routine routine);
  // The hitbox is on for so long, and its hits count even after the full end.
  void ShortTimeHitbox(float short_time);

  // The change of HP that one hit makes: negative.
  int HitDamage() const;
  // Deals that once, along the aim. A `force` of 0 or less is the default knockback.
  void Strike(EntityBase& target, const Vec3& hit_pos, bool isEnterCollision,
              bool isDamageKnockback, float force = -1.0F);
  // Deals it as a stream while `target` is inside; a last hit is twice the weapon's damage.
  void StrikeOverTime(EntityBase& target, bool isEnterCollision, int hit_sound,
                      bool isCanLastHit = false);

  // A press of this part, or walking, cut a delay phase short.
  bool IsJustCancelDelayAnimation = false;
  float bonus_skill_timer = 0.0F;

 private:
  friend class SkillBase;

  void OnFrame() final;
  void ResizeHitbox();
  void QueuePress(DynamicSkill* button);
  Vec3 StickAim() const;
  void BeforeUseSkill(bool isPlayAnim, bool isCrossfade);
  void ConsumeManaWhenUseSkill();
  void AdvanceRun(float deltaTime);
  void EndRun();
  void FullEndDelaySkill();
  void BecomeIdle();
  void EndLinger();
  void StopThisUse();
  void CutOff();
  void SetEndSkillFlag(bool ended);
  void StartCooldown();
  void ShowCooldown(bool visible);
  void DrawCooldown();
  Routine CooldownTimer();
  Routine DelayStartHitbox();
  Routine DelayDisableHitbox(float seconds);
  Routine DelayEffect(float seconds, int voice);

  PlayerCharacter* player_ = nullptr;
  HitboxCollider* hitbox_ = nullptr;
  Collider* hitbox_collider_ = nullptr;
  Ref<ui::Text> skill_cd_uiText_;
  Ref<Object> cooldownCover_;
  std::vector<UncommonParticleObject*> skill_particle_array_;
  Ref<AudioSource> loop_sound_;

  bool isStartBonusTime_ = false;
  bool IsFullEndMoreTime_ = false;
  float more_time_during_timer_ = 0.0F;
  RoutineHandle cooldown_routine_;
  RoutineHandle delayStartHitboxRoutine_;
  RoutineHandle delayDisableHitboxRoutine_;
  RoutineHandle short_hitbox_routine_;
  std::vector<RoutineHandle> routines_of_this_use_;
};

}  // namespace isles
