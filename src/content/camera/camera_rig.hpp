#pragma once

namespace isles {

class InteractZone;
class PlayerCharacter;
class VariableJoystick;

// The main camera and all that steers it, by assets/data/cameras.json: the orbit, the combat
// cameras, the target lock with its icons, and the router of the fingers that land on the world.
// Sets the player's `virtual_cameras` and `depthCapture`.
void BuildCameraRig(PlayerCharacter& player, VariableJoystick& move_stick, InteractZone& zone);

}  // namespace isles
