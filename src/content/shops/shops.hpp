#pragma once

namespace isles {

class BoatSpawner;
class PlayerCharacter;
class World;

// The three shops of data/shops.json, with the sellers on their islands. After the inventory.
void BuildShops(World& world, PlayerCharacter& player, BoatSpawner& boats);

}  // namespace isles
