#pragma once

namespace isles {

class PlayerCharacter;

// Fills the camps of the islands with the enemies of data/enemies.json, their spawners and the stat
// table.
void BuildCamps(PlayerCharacter& player);

}  // namespace isles
