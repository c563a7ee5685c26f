#pragma once

namespace isles {

class PlayerCharacter;
class World;

// Puts the player in the world, after the islands and the HUD: its model, mover, animator, sockets
// and sounds, its locomotion on the movement stick and the jump button, and the cameras that follow
// it. What it fights with, and what it owns, are for later builders.
PlayerCharacter& BuildPlayerBody(World& world);

}  // namespace isles
