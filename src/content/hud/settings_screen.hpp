#pragma once

namespace isles {

class DontDestroyGameManager;
class World;

// Music, sound, the privacy policy and the version. The hub restores and saves the two switches.
void BuildSettingsScreen(World& world, DontDestroyGameManager& hub);

}  // namespace isles
