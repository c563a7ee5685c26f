#pragma once

namespace isles {

class DontDestroyGameManager;
class World;

// The game scene's hub, its save records and its banner. The hub is returned for the builders of
// the things that it holds (the player, the pools, the screens) to hand them over.
DontDestroyGameManager& BuildHub(World& world);

}  // namespace isles
