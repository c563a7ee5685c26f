#pragma once

#include <string_view>

namespace isles::playthrough {

class Player;

// Something that the item seller has, and the tab that it is on.
struct Wish {
  std::string_view tab;
  std::string_view item;
};

// On the first island. They put it on, eat it or draw it at once.
void Buy(Player& player, const Wish& wish);
// Shares the unspent points between staying alive and the weapon in hand.
void SpendStatPoints(Player& player);

}  // namespace isles::playthrough
