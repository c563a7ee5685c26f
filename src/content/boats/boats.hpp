#pragma once

namespace isles {

class BoatSpawner;
class PlayerCharacter;

// The boats of assets/data/boats.json, put away until one is bought, and their controls on the HUD.
BoatSpawner& BuildBoats(PlayerCharacter& player);

}  // namespace isles
