#pragma once

namespace isles {

class PlayerCharacter;

// The developers' panel with the button that opens it, and the HUD hider. Players see none of it
// unless the settings' build flags say so.
void BuildCheatPanel(PlayerCharacter& player);

}  // namespace isles
