/*
 * Fights as a player would, by touch: a thumb presses the skill buttons while `Wayfinder` or a
 * steering finger moves the player. Each call of `Fight` or `Flail` is one frame, since the
 * thumb's timing counts calls. `Fight` first updates the thumb, then does one of three things:
 * evades a boss's blow, walks into reach, or stands and uses its best move. `Stop` lets go of
 * everything.
 */
#include "app/harness/duelist.hpp"

#include "game/combat/skills/thrown_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/controls/joystick_base.hpp"
#include "game/player/player_character.hpp"

namespace isles::app {
namespace {

constexpr int kThumb = 9;
// The thumb lifts on the fourth frame after a press, unless a cast is being held.
constexpr int kFramesDown = 3;
constexpr int kFramesBetweenPresses = 13;
constexpr float kReactionSeconds = 0.2F;
constexpr float kReach = 2.4F;
constexpr float kBossReach = 3.2F;
constexpr float kOutOfItsReach = 4.5F;
constexpr float kThrowingReach = 7.0F;
// Some three throws.
constexpr int kFramesInVain = 3 * 60;
// From a blow that strikes all round.
constexpr float kSafeMargin = 1.5F;

bool IsThrown(const SkillBaseObjectPart& move) {
  return dynamic_cast<const ThrownPart*>(&move) != nullptr;
}

// The blow that the player has had time to see coming, until it is over.
const SkillBaseObjectPart* Threat(const EntityBase& foe) {
  const SkillBaseObjectPart* blow = foe.Entity_SBOP_Playing;
  if (blow == nullptr || blow->isSkillEnd || blow->skill_timer < kReactionSeconds) return nullptr;
  const SkillBase& skill = blow->skill();
  // With a delay of 0.5 s and a hitbox end of 0.3 s, the blow is a threat from 0.2 s until 0.8 s.
  // Without a hitbox end, 0.2 s stands in for it.
  const float lasts = skill.hitbox_end_time > 0.0F ? skill.hitbox_end_time : kReactionSeconds;
  return blow->skill_timer < skill.delay_start_useskill_time + lasts ? blow : nullptr;
}

}  // namespace

// The player must exist already, or `at` throws, and must outlive this object, which keeps a
// reference.
Duelist::Duelist(Harness& game, Fingers& fingers, Wayfinder& legs)
    : fingers_(fingers), legs_(legs), player_(*game.world().FindAll<PlayerCharacter>().at(0)) {}

void Duelist::Fight(const EntityBase& foe) {
  MoveThumb();
  // A new foe or any change in its health shows progress, so the count of vain frames starts
  // again.
  if (&foe != foe_ || foe.CurrentHP() != foe_hp_) {
    foe_ = &foe;
    foe_hp_ = foe.CurrentHP();
    frames_in_vain_ = 0;
  }
  const Vec3 position = foe.transform().position();
  if (const SkillBaseObjectPart* blow = foe.IsBoss ? Threat(foe) : nullptr) {
    Evade(foe, *blow);
  } else if (legs_.DistanceTo(position) > Reach(foe)) {
    legs_.HeadFor(position);
  } else {
    legs_.Stop();
    // Counts only frames spent within reach, not those spent walking or evading.
    ++frames_in_vain_;
    if (const SkillBaseObjectPart* move = BestMove(foe)) Use(*move);
  }
}

void Duelist::Flail() {
  MoveThumb();
  Use(*player_.Entity_weaponHolding->Weapon_Skill_SKOP_List.front());
}

void Duelist::Stop() {
  LiftThumb();
  legs_.Stop();
}

float Duelist::Reach(const EntityBase& foe) const {
  // A thrower keeps its distance until 180 frames have brought no change in the foe's health, then
  // closes in to the shorter reach.
  if (IsThrown(*player_.Entity_weaponHolding->Weapon_Skill_SKOP_List.front()) &&
      frames_in_vain_ < kFramesInVain) {
    return kThrowingReach;
  }
  return foe.IsBoss ? kBossReach : kReach;
}

void Duelist::Evade(const EntityBase& foe, const SkillBaseObjectPart& blow) {
  // A held cast is let go at once; a short press is left to lift in its own time.
  if (held_skill_ != nullptr) LiftThumb();
  const SkillBase& skill = blow.skill();
  const Vec3 away = Flat(player_.transform().position() - foe.transform().position());
  const bool all_round = skill.hitboxType == HitboxType::Sphere && !IsThrown(blow);
  // Against a radius of 2, anything beyond 3.5 is far enough to stand still.
  if (all_round && glm::length(away) > skill.collider_properties.Radius + kSafeMargin) {
    return legs_.Stop();
  }
  const Vec3 side = foe.transform().rotation() * kRight;
  // Toward its home, where there is room.
  const Vec3 inward = foe.object().parent()->transform().position() - foe.transform().position();
  // Runs away from a blow that strikes all round and sideways from others. The sign picks the
  // side: if home lies to the foe's left, the dot product is negative and `side` is turned round.
  fingers_.SteerAlong(all_round ? away : side * std::copysign(1.0F, glm::dot(inward, side)));
  // With a delay of 0.5 s, a dash may start only before 0.7 s.
  const bool in_time = blow.skill_timer < skill.delay_start_useskill_time + kReactionSeconds;
  const SkillBaseObjectPart& dash = *player_.dash_dynamic_skill->skill_SKOP;
  if (in_time && dash.CheckCDandMana()) Use(dash);
}

// Whether the move would be over in time to dodge a boss's next blow.
bool Duelist::HasTimeFor(const SkillBaseObjectPart& move, const EntityBase& foe) const {
  if (!foe.IsBoss || legs_.DistanceTo(foe.transform().position()) > kOutOfItsReach) return true;
  const SkillBaseObjectPart* blow = foe.Entity_SBOP_Playing;
  // A boss between moves may strike at any moment, so there is no time.
  if (blow == nullptr || blow->isSkillFullEnd) return false;
  // The blow must have landed already. With 1 s left of it, a move of 1.1 s fits, since 1 + 0.2 is
  // more than 1.1.
  return blow->skill_timer > blow->skill().delay_start_useskill_time &&
         blow->GetRemainingFullEndTime() + kReactionSeconds > move.skill().animation_end_time;
}

const SkillBaseObjectPart* Duelist::BestMove(const EntityBase& foe) const {
  const WeaponObjectPart& weapon = *player_.Entity_weaponHolding;
  const auto& moves = weapon.Weapon_Skill_SKOP_List;
  // Skills aim at the enemy that an attack has picked.
  if (!player_.isInCombat) return moves.front();
  // Searched from the back, so a later move in the list wins over an earlier one. Empty slots are
  // skipped, and null is returned when nothing is ready.
  const auto ready = std::find_if(moves.rbegin(), moves.rend(), [&](const auto* move) {
    return move != nullptr && move->CheckCDandMana() && HasTimeFor(*move, foe) &&
           move->skill().skill_level_unlock <= weapon.WeaponMasteryLevelCurrent();
  });
  return ready != moves.rend() ? *ready : nullptr;
}

void Duelist::Use(const SkillBaseObjectPart& move) {
  if (pressed_ || frames_since_press_ < kFramesBetweenPresses) return;
  // Kept because the thumb must lift where it came down.
  pressed_ = MiddleOf(move.skillJoystick->object());
  // A casting skill stays pressed until it has fully ended; others lift after a few frames.
  held_skill_ = move.skill().isCastingSkill ? &move : nullptr;
  frames_since_press_ = 0;
  fingers_.Down(kThumb, *pressed_);
}

void Duelist::MoveThumb() {
  const bool holding = held_skill_ != nullptr && !held_skill_->isSkillFullEnd;
  if (++frames_since_press_ > kFramesDown && !holding) LiftThumb();
}

// Posts nothing when no button is down, so it may be called at any time.
void Duelist::LiftThumb() {
  if (pressed_) fingers_.Up(kThumb, *pressed_);
  pressed_.reset();
  held_skill_ = nullptr;
}

}  // namespace isles::app
