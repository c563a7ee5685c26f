#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "game/entity/entity_types.hpp"

namespace isles {

class EntityBase;
class SkillBaseObjectPart;

// Where a hit becomes a change of HP.
struct DamageSkill_SO {
  // `damage` is negative. A hit that leaves the target at 0 HP earns the player's weapon mastery
  // and is reported to analytics. Leaving a hitbox does nothing.
  static void DamageTarget(const SkillBaseObjectPart& damageSkill, DamageSide damageSide,
                           const Vec3& hit_pos, bool isEnterCollision, EntityBase& source,
                           EntityBase& target, int damage, const Vec3& arrow_skill_direction,
                           bool isDamageKnockback, float default_force);
};

// Damage that goes on for as long as the target stays in a hitbox and the skill is not done.
struct DamageStream {
  // A target is under at most one stream of each key.
  std::string unique_key_routine;
  SkillBaseObjectPart* skill = nullptr;
  EntityBase* source = nullptr;
  // Negative. It is dealt at once and then on every second tick; a fraction builds up until it
  // makes a whole point.
  float damage = 0.0F;
  float per_seconds = 0.2F;
  Vec3 offset_hit_pos{0.0F};
  Vec3 arrow_skill_direction{0.0F};
  // One of the player's hit clips, or -1. It sounds at the target unless given a position.
  int hit_soundID = -1;
  Vec3 sound_pos{0.0F};
  bool isDamageKnockback = false;
  float knocback_force = -1.0F;
  // Dealt when the skill is done.
  bool isCanLastHit = false;
  float damageLastHit = 0.0F;
};

struct DamagePerSecondSkill_SO {
  // Starts the stream on entering, and stops it on leaving.
  static void DamagePerSecond(const DamageStream& stream, EntityBase& target,
                              bool isEnterCollision);
};

}  // namespace isles
