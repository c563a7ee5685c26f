#pragma once

namespace isles {

class PlayerGoldManager;
class World;

// A chest on each of the islands' places for one, and the offer that they share.
void BuildGoldChests(World& world, PlayerGoldManager& wallet);

}  // namespace isles
