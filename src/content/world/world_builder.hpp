#pragma once

#include <functional>
#include <vector>

namespace isles {

class PlayerCharacter;
class World;

// Reads the islands' models, one in each frame of the load.
std::vector<std::function<void(World&)>> IslandPreparations();

// The sea, the sky and the three islands of assets/data/world.json. Fills `world.Get<Islands>()`.
void BuildWorld(World& world);

// What goes along with the player: island streaming, the wind and the sky.
void AttachWorldToPlayer(PlayerCharacter& player);

}  // namespace isles
