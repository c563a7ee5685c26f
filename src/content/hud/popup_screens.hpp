#pragma once

namespace isles {

class DontDestroyGameManager;
class PlayerCharacter;
class World;

// The reward popup, which the hub opens, and the rating prompt, which the player does. Both come in
// the middle of play, so they leave the thumbs' controls free.
void BuildPopups(World& world, DontDestroyGameManager& hub, PlayerCharacter& player);

}  // namespace isles
