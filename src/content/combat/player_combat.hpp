#pragma once

namespace isles {

class PlayerCharacter;

// Makes the player's body a fighter: its bars, experience and gold on the HUD, its five weapons,
// the hotbar, the attack stick, the skill buttons, the dash and the aim arrow.
void BuildPlayerCombat(PlayerCharacter& player);

}  // namespace isles
