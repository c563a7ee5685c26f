/*
 * Registers the variable types and the five groups of tasks that the enemies' trees can name, and
 * holds two small helpers that task code shares.
 */
#include "game/combat/ai/enemy_tasks.hpp"

#include "engine/animation/animator.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"

namespace isles {

void AddEnemyTasks(bt::TaskRegistry& registry) {
  registry.AddVariableType<SharedEntityBase::Value>("entity");
  registry.AddVariableType<SharedEntityList::Value>("entities");
  registry.AddVariableType<SharedEnemySkillPool::Value>("skill_pool");
  AddDetectionTasks(registry);
  AddEntityTasks(registry);
  AddWalkingTasks(registry);
  AddPostureTasks(registry);
  AddFightingTasks(registry);
}

SharedEntityBase RequireEntity(const bt::Fields& fields, std::string_view key) {
  return fields.Require<Ref<EntityBase>>(key);
}

// The parameter gets one of two values with no steps between; 0 shows the entity standing.
void ShowRunning(const EntityBase& entity, bool running) {
  entity.animator->SetFloat(GlobalAnimIDs::GetParamIDSpeed,
                            running ? kRunningAnimationSpeed : 0.0F);
}

}  // namespace isles
