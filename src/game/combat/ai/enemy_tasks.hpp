#pragma once

#include <string_view>

#include "engine/behaviour/task_registry.hpp"
#include "game/combat/ai/shared_variables.hpp"

// The game's own words for the enemies' behaviour trees. A task is named in a tree as its class is,
// and its constructor shows its fields.
namespace isles {

// All the tasks below, and the variable types of `shared_variables.hpp`.
void AddEnemyTasks(bt::TaskRegistry& registry);

// CanSeeEntity, WithinEntityDistance.
void AddDetectionTasks(bt::TaskRegistry& registry);
// IsCanReachableTarget, SelfTakenDamage, TargetEntityAlive, TargetOnHead, GetEnityPosition,
// SetSharedEntity, DebugLog.
void AddEntityTasks(bt::TaskRegistry& registry);
// CustomPatrolWithAnimation, Seek, Wander, WaitUntilNavMeshActive.
void AddWalkingTasks(bt::TaskRegistry& registry);
// Idle, DoBasicAnimation, ChangeParamSpeedByAgent, MoveForward, RotateToTarget.
void AddPostureTasks(bt::TaskRegistry& registry);
// HoldUnholdWeapon, DoSkill, LoopDoSkill, BackToPatrol.
void AddFightingTasks(bt::TaskRegistry& registry);

// What they share.

// Slower than this, an agent is shown standing.
inline constexpr float kSlowestRun = 0.5F;

SharedEntityBase RequireEntity(const bt::Fields& fields, std::string_view key);
void ShowRunning(const EntityBase& entity, bool running);

}  // namespace isles
