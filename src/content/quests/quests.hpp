#pragma once

namespace isles {

class PlayerCharacter;

// The quests and their givers, the dialogue, the panel on the HUD with its scrolls, and the marker.
void BuildQuests(PlayerCharacter& player);

}  // namespace isles
