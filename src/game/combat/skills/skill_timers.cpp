// A skill part's two timers: the hitbox and the cooldown.

#include <fmt/format.h>

#include "engine/physics/collider.hpp"
#include "engine/ui/text.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/combat/skills/hitbox_collider.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"

namespace isles {
namespace {

// Both the wait between ticks and the amount that a tick takes off, so cooldown_timer stays in
// seconds only while the two are equal.
constexpr float kCooldownTick = 0.1F;
constexpr float kCheatCooldown = 0.5F;

}  // namespace

void SkillBaseObjectPart::EnableHitbox() {
  if (hitbox_ != nullptr) hitbox_collider_->SetEnabled(true);
}

void SkillBaseObjectPart::DisableHitbox() {
  if (hitbox_ == nullptr) return;
  hitbox_->ForgetHits();
  hitbox_collider_->SetEnabled(false);
}

// Also true before any timer has started. DelayStartHitbox starts the switch-off routine while it
// is still running itself, so there is no gap between the two; a ShortTimeHitbox window is not
// counted.
bool SkillBaseObjectPart::HasStruck() const {
  return !delayStartHitboxRoutine_.running() && !delayDisableHitboxRoutine_.running();
}

void SkillBaseObjectPart::InstantDisableHitBox() {
  delayStartHitboxRoutine_.Stop();
  // With no timed switch-off under way, a window that only ShortTimeHitbox opened stays on.
  if (!delayDisableHitboxRoutine_.running()) return;
  delayDisableHitboxRoutine_.Stop();
  DisableHitbox();
}

Routine SkillBaseObjectPart::DelayStartHitbox() {
  // The last run's hitbox, if it is still on, goes off in its own time.
  co_await Seconds(skill().delay_start_useskill_time);
  EnableHitbox();
  // The fallback is counted from the switch-on: with a delay of 0.3, a full end of 1.0 and a
  // linger of 0.5, the hitbox goes off 1.8 s after the delay began.
  const float whole_run = skill().animation_fullEnd_time + skill().more_time_during_skill;
  delayDisableHitboxRoutine_ = StartRoutine(
      DelayDisableHitbox(skill().hitbox_end_time > 0.0F ? skill().hitbox_end_time : whole_run));
}

void SkillBaseObjectPart::ShortTimeHitbox(float short_time) {
  // The earlier window's timer would close this one too soon: two calls for 0.5 s, at 0 and at 0.3
  // s, keep the hitbox on until 0.8 s.
  short_hitbox_routine_.Stop();
  EnableHitbox();
  short_hitbox_routine_ = StartRoutine(DelayDisableHitbox(short_time));
}

Routine SkillBaseObjectPart::DelayDisableHitbox(float seconds) {
  co_await Seconds(seconds);
  DisableHitbox();
}

void SkillBaseObjectPart::StartCooldown() {
  if (skill().skill_cooldown <= 0.0F) return;
  const bool cheating = player_ != nullptr && CreativeBuild::IsSet(&CreativeBuild::isNoCooldown);
  cooldown_timer = cheating ? kCheatCooldown : skill().skill_cooldown;
  // Two tickers on one timer would run the cooldown down twice as fast.
  cooldown_routine_.Stop();
  cooldown_routine_ = StartRoutine(CooldownTimer());
  DrawCooldown();
  // A part that has left its button must not cover the skill that is there now.
  if (isSkillDisplaying && !CreativeBuild::IsSet(&CreativeBuild::isHideUIOutside)) {
    ShowCooldown(true);
  }
}

Routine SkillBaseObjectPart::CooldownTimer() {
  while (cooldown_timer > 0.0F) {
    co_await Seconds(kCooldownTick);
    DrawCooldown();
    cooldown_timer -= kCooldownTick;
  }
  if (isSkillDisplaying) ShowCooldown(false);
}

void SkillBaseObjectPart::DrawCooldown() {
  if (!skill_cd_uiText_ || !is_can_display_cd) return;
  // 12.4 is drawn as 12 and 0.7 as 0.7; below one tick the text is empty.
  const int decimals = cooldown_timer >= 1.0F ? 0 : 1;
  skill_cd_uiText_->SetText(
      cooldown_timer < kCooldownTick ? "" : fmt::format("{:.{}f}", cooldown_timer, decimals));
}

void SkillBaseObjectPart::ShowCooldown(bool visible) {
  if (!skill_cd_uiText_) return;
  skill_cd_uiText_->object().SetActive(visible);
  cooldownCover_->SetActive(visible);
}

}  // namespace isles
