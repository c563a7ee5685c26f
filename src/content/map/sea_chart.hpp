#pragma once

namespace isles {

class PlayerCharacter;

// The screen that the HUD's map button opens, from data/sea_chart.json.
void BuildSeaChart(PlayerCharacter& player);

}  // namespace isles
