#pragma once

namespace isles {

class DontDestroyGameManager;
class World;

// The game scene's hub, with the save records, the frame time, the build's switches and the banner.
// It is returned for later builders to hand it the player, the pools and the screens.
DontDestroyGameManager& BuildHub(World& world);

}  // namespace isles
