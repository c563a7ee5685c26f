/*
 * Takes HP from a target, by a single hit or by a stream of them. DamagePerSecond keeps one
 * routine for each key in the target's Entity_routines_dict and starts or stops it. The routine's
 * hits go through DamageTarget like any other, so they too bring particles, knockback and, for a
 * kill, mastery.
 */
#include "game/combat/effects/damage_skill.hpp"

#include <cmath>

#include "game/audio/sound_players.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

void DealStreamHit(const DamageStream& stream, EntityBase& target, DamageSide side, float damage) {
  DamageSkill_SO::DamageTarget(*stream.skill, side,
                               target.transform().position() + stream.offset_hit_pos, true,
                               *stream.source, target, ToInt(damage), stream.arrow_skill_direction,
                               stream.isDamageKnockback, stream.knocback_force);
}

void SoundStreamHit(const DamageStream& stream, const EntityBase& target) {
  const auto* player = dynamic_cast<const PlayerCharacter*>(stream.source);
  if (player == nullptr || stream.hit_soundID < 0) return;
  const bool at_target = IsAlmostZero(stream.sound_pos);
  player->player_hit_sound_player->PlayPlayerHitAudio(
      stream.hit_soundID, at_target ? target.transform().position() : stream.sound_pos);
}

// The stream is taken by value because the routine outlives the call that was given it by
// reference. The skill, the source and the target are only pointed to, and must last as long as
// the routine.
Routine DamageEntityPersecond(DamageStream stream, EntityBase* target) {
  float due = stream.damage;
  bool is_left = false;
  while (!stream.skill->GetIsSkillDone()) {
    // At -5 the first tick deals 5, the second only refills `due`, and the third deals again. At
    // -0.4 it grows to -0.8 and -1.2 and is dealt on the third tick; what rounding leaves over is
    // dropped when `due` returns to 0.
    if (std::abs(due) < 1.0F) {
      due += stream.damage;
    } else {
      SoundStreamHit(stream, *target);
      DealStreamHit(stream, *target, is_left ? DamageSide::Left : DamageSide::Right, due);
      is_left = !is_left;
      due = 0.0F;
    }
    co_await Seconds(stream.per_seconds);
  }
  // Reached only when the skill is done. Leaving the hitbox stops the routine while it waits, so
  // that target gets no last hit.
  if (stream.isCanLastHit) DealStreamHit(stream, *target, DamageSide::Right, stream.damageLastHit);
}

}  // namespace

void DamageSkill_SO::DamageTarget(const SkillBaseObjectPart& damageSkill, DamageSide damageSide,
                                  const Vec3& hit_pos, bool isEnterCollision, EntityBase& source,
                                  EntityBase& target, int damage, const Vec3& arrow_skill_direction,
                                  bool isDamageKnockback, float default_force) {
  if (!isEnterCollision) return;
  DontDestroyGameManager::instance->hit_particle_pool->PlayParticleInPool(hit_pos);
  // A force of 0 or less asks for the default, as the -1 of a DamageStream does.
  const float force = default_force > 0.0F ? default_force : kDefaultKnockbackForce;
  if (!target.ChangeCurrentHP(&source, damage, isDamageKnockback, damageSide, arrow_skill_direction,
                              force)) {
    return;
  }
  // The weapon may have been sheathed while its blow was still on the way.
  if (source.IsPlayer && source.Entity_weaponHolding != nullptr) {
    source.Entity_weaponHolding->AddExpMasteryWeapon(
        GlobalVariables::CalculateEXPReceive(target.entityExpMin, target.entityExpMax));
  }
  target.RaiseEventCombat(damageSkill, source, damage);
}

void DamagePerSecondSkill_SO::DamagePerSecond(const DamageStream& stream, EntityBase& target,
                                              bool isEnterCollision) {
  RoutineHandle& routine = target.Entity_routines_dict[stream.unique_key_routine];
  // One leave stops the stream however many entries came before it, and entering while it runs
  // changes nothing, so hits do not pile up.
  if (!isEnterCollision) {
    routine.Stop();
  } else if (!routine.running()) {
    routine = target.StartRoutine(DamageEntityPersecond(stream, &target));
  }
}

}  // namespace isles
