#pragma once

#include "engine/scene/component.hpp"

namespace isles {

// Marks an entity's head: the view orbits the player's, and the combat cameras aim at an enemy's.
class FixedHeadPos final : public Component {};

}  // namespace isles
