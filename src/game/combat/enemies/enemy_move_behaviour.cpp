/*
 * Moves an enemy by hand while a knockback has its navigation agent switched off, and hands it
 * back to the agent on landing. Movement runs before the jump step each frame: the first clears
 * `isDoneSetValue_` in flight, and the second sets it on landing.
 */
#include "game/combat/enemies/enemy_move_behaviour.hpp"

#include "engine/navigation/nav_agent.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"

namespace isles {

void EnemyMoveBehaviour::LocalLateUpdate() {
  // A stunned enemy gets no gravity here either, so it hangs where it is.
  if (source_entity->IsStunt) return;
  MovementManagement(GlobalVariables::deltaTime);
  JumpManagement(GlobalVariables::deltaTime);
}

void EnemyMoveBehaviour::MovementManagement(float deltaTime) {
  const NavAgent* agent = source_entity->Entity_navmeshAgent;
  // A missing agent counts as one that is switched off.
  if (!isOldForceMode || (agent != nullptr && agent->enabled())) return;
  isDoneSetValue_ = false;
  MoveCharacter(deltaTime);
}

void EnemyMoveBehaviour::JumpManagement(float deltaTime) {
  // One that was knocked into the sea has no ground to land on, and would float there for good.
  if (behaviourManager->isGrounded || source_entity->InWater) {
    StopFalling();
    FindFeet();
    behaviourManager->UnlockTempBehaviour(behaviourCode);
  } else if (_fallTimeoutDelta > 0.0F) {
    _fallTimeoutDelta -= deltaTime;
  }
  ApplyGravity(deltaTime);
}

void EnemyMoveBehaviour::FindFeet() {
  if (!source_entity->IsEntityStartFallingAfterForceImpact) return;
  // Tests and sets the latch in one step: the first landing passes, and later ones are turned back
  // until MovementManagement clears it. An arc skips the latch.
  if (isOldForceMode && std::exchange(isDoneSetValue_, true)) return;
  source_entity->Entity_navmeshAgent->SetEnabled(true);
  source_entity->IsEntityStartFallingAfterForceImpact = false;
}

Routine EditNavmeshOffset::SetOffset() {
  co_await EndOfFrame();
  // Read at the end of the frame, after any placing done during it. A local height of 0.3 gives an
  // offset of -0.3.
  object().Get<NavAgent>().base_offset = -transform().local_position().y;
}

}  // namespace isles
