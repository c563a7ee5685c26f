#pragma once

#include "engine/core/data.hpp"

namespace isles {

class PlayerCharacter;
class PlayerSkillButtonManager;

// Gives the HUD's attack stick, skill buttons, dash, lock button and hotbar their behaviour, and
// the player its aim arrow.
PlayerSkillButtonManager& BuildCombatControls(PlayerCharacter& player, const DataNode& auto_target);

}  // namespace isles
