#pragma once

namespace isles {

class CreativeBuild;
class PlayerCharacter;
class World;

// The frame time and the build's switches, which everything after them reads.
CreativeBuild& BuildGlobals(World& world);

// Makes the player's body a fighter: its bars, experience and gold on the HUD, its five weapons,
// the hotbar, the attack stick, the skill buttons, the dash and the aim arrow.
void BuildPlayerCombat(PlayerCharacter& player);

}  // namespace isles
