#pragma once

#include <string_view>

#include "engine/core/data.hpp"
#include "game/combat/skills/skill_base.hpp"

namespace isles {

// One entry of data/skills.json, with the template of its part. docs/content.md lists the fields.
SkillBase ReadSkill(std::string_view name, const DataNode& data);

}  // namespace isles
