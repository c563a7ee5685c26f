#pragma once

#include <vector>

#include "game/entity/entity_types.hpp"

namespace isles {

class EntityBase;
class SkillBaseObjectPart;
class Transform;

struct KnockbackSkill_SO {
  // Along the skill's aim. Leaving a hitbox does nothing.
  static void KnockbackTarget(SkillBaseObjectPart& skill, EntityBase& target,
                              bool isEndSkillAfterKnocback, bool isEnterCollision, float force,
                              bool isOnlyUpForce, bool isPlusUpForce, MyForceMode forceMode);
  // The two that most skills use: up and away in an arc, and straight up.
  static void Fling(SkillBaseObjectPart& skill, EntityBase& target, bool isEnterCollision,
                    float force);
  static void Lift(SkillBaseObjectPart& skill, EntityBase& target, bool isEnterCollision,
                   float force);
};

struct StunSkill_SO {
  // Until it is removed, for a duration of 0 or less.
  static void StuntTarget(float stunt_duration, EntityBase& target);
  static void RemoveStunt(EntityBase& target);
};

// Drags a target along with a flying skill.
struct CarryingObjectSkill_SO {
  static void StartCarrying(EntityBase& target);
  static void DuringCarrying(const Transform& selfSkillTransform, EntityBase& target,
                             float deltaTime);
  static void FullEndCarrying(EntityBase& target);
};

// Those whom one use of a skill has caught, in order, once for each time they were reported.
class CaughtTargets {
 public:
  void Add(EntityBase& target) { targets_.push_back(&target); }
  bool Contains(const EntityBase& target) const;
  void Clear() { targets_.clear(); }
  // One frame of holding them all up in the air.
  void Lift(SkillBaseObjectPart& skill, float force) const;

  auto begin() const { return targets_.begin(); }
  auto end() const { return targets_.end(); }

 private:
  std::vector<EntityBase*> targets_;
};

}  // namespace isles
