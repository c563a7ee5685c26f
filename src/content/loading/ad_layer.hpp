#pragma once

#include "tavrin/ads/ad_result.hpp"

namespace isles {

class World;

// Where the ad formats report. A system.
struct AdChannels {
  tavrin::GameEvent initialized;
  // The app-open format has a load channel to itself, because a loading step waits on it.
  tavrin::AdResultGameEvent app_open_load;
  tavrin::AdResultGameEvent load;
  tavrin::AdResultGameEvent show;
  tavrin::AdResultGameEvent paid;
  tavrin::AdResultGameEvent reward;
};

// The ad manager with both networks' adapters and formats. The settings' "ads" say whose formats
// are the selected ones, and hold the unit ids.
void BuildAdLayer(World& world);

}  // namespace isles
