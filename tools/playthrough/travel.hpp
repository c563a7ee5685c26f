#pragma once

namespace isles::playthrough {

class Player;

// What it costs to get to that island from another.
int FareTo(Player& player, int island);
// By the chart if they have been there before; else they buy a dinghy and sail.
void TravelTo(Player& player, int island);

}  // namespace isles::playthrough
