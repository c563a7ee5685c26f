#include "game/combat/enemies/boss_skills.hpp"

#include "game/combat/effects/damage_skill.hpp"
#include "game/entity/entity_base.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {
namespace {

constexpr int kSkillAnimation = 4;
constexpr float kEffectDelaySeconds = 0.2F;

}  // namespace

void SBOP_BossGrimbo_SkillFirst::PlayAnimation(bool /*isCrossfade*/) {
  PlayKitAnimation(kSkillAnimation);
}

void SBOP_BossGrimbo_SkillFirst::UseSkill() {
  const Vec3 ahead = owner().transform().forward();
  owner().moveBehaviour->InstantRotateToDirection(ahead);
  Launch(ahead);
}

// The blow drives the target back the way Grimbo faces now. The blade's own shove goes along the
// aim, which no one takes for Grimbo, and so only lifts the target a little.
void SBOP_BossGrimbo_SkillFirst::Hit(EntityBase& target, const Vec3& hit_pos,
                                     bool isEnterCollision) {
  DamageSkill_SO::DamageTarget(*this, current_damage_side, hit_pos, isEnterCollision, owner(),
                               target, HitDamage(), owner().transform().forward(),
                               /*isDamageKnockback=*/true, /*default_force=*/-1.0F);
  KnockbackSkill_SO::KnockbackTarget(
      *this, target, /*isEndSkillAfterKnocback=*/false, isEnterCollision, base_knocback_force,
      /*isOnlyUpForce=*/false, /*isPlusUpForce=*/false, MyForceMode::OldForce);
}

void SBOP_BossKingGorilla_SkillFirst::PlayAnimation(bool /*isCrossfade*/) {
  PlayKitAnimation(kSkillAnimation);
}

void SBOP_BossKingGorilla_SkillFirst::PlayParticle() { ShowEffectAfter(kEffectDelaySeconds); }

void SBOP_BossKingGorilla_SkillFirst::DuringSkill(float /*deltaTime*/) {
  targets_after_hit_.Lift(*this, base_knocback_force);
  TurnTowardAim();
}

void SBOP_BossKingGorilla_SkillFirst::Hit(EntityBase& target, const Vec3& /*hit_pos*/,
                                          bool isEnterCollision) {
  if (!isEnterCollision) return;
  if (!targets_after_hit_.Contains(target)) {
    targets_after_hit_.Add(target);
    target.ApplyEffect(HumanStatus::Stunt);
  }
  StrikeOverTime(target, isEnterCollision, kNoSound);
}

void SBOP_BossKingGorilla_SkillFirst::FullEndSkill() {
  SkillBaseObjectPart::FullEndSkill();
  LetGo();
}

void SBOP_BossKingGorilla_SkillFirst::ResetSkill() {
  SkillBaseObjectPart::ResetSkill();
  LetGo();
}

void SBOP_BossKingGorilla_SkillFirst::LetGo() {
  for (EntityBase* target : targets_after_hit_) target->ClearEffect(HumanStatus::Stunt);
  targets_after_hit_.Clear();
}

}  // namespace isles
