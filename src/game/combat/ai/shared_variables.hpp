#pragma once

#include <vector>

#include "engine/behaviour/variables.hpp"
#include "engine/core/ref.hpp"

namespace isles {

class EnemySkillPool;
class EntityBase;

// In a tree's file these are the variable types "entity", "entities" and "skill_pool".
using SharedEntityBase = bt::Shared<Ref<EntityBase>>;
using SharedEntityList = bt::Shared<std::vector<Ref<EntityBase>>>;
using SharedEnemySkillPool = bt::Shared<Ref<EnemySkillPool>>;

}  // namespace isles
