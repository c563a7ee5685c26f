#pragma once

#include "content/widgets/widgets.hpp"

namespace isles {

class PlayerCharacter;

// What later builders need of the inventory's stat panel: `world.Get<StatPanel>()`.
struct StatPanel {
  // The plus of the first row.
  widgets::Button first_plus;
};

// After the inventory.
void BuildStatPanel(World& world, PlayerCharacter& player);

}  // namespace isles
