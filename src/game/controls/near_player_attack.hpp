#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class DynamicSkill;
class EntityBase;
class PlayerAttackJoystick;
class PlayerCharacter;

// Picks the enemy that an attack is meant for.
class NearPlayerAttack final : public Component {
 public:
  PlayerCharacter* player = nullptr;
  PlayerAttackJoystick* joystick = nullptr;
  DynamicSkill* normal_attack = nullptr;
  LayerMask EnemyLayerMask = 0;
  float near_range = 0.0F;
  // Where a run at a target stops to strike.
  float too_close_range = 0.0F;

  // After a drag, the first enemy along the arrow; else the locked one; else the living one in
  // range that is nearest and best in view. A positive argument replaces `near_range`.
  EntityBase* GetTarget(float custom_near_range = -1.0F);
  // Runs the player up to `enemy`, finishing with a roll kick, and attacks on arrival.
  void DoingAttack(EntityBase& enemy);

 private:
  EntityBase* AimedTarget() const;
  EntityBase* BestCandidate(float range) const;
  Routine RunAtTarget(EntityBase* enemy);

  RoutineHandle run_routine_;
};

}  // namespace isles
