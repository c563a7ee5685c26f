#pragma once

namespace isles {

class World;

// The manager of analytics and remote configuration, with a logger behind every channel and an
// entry for every remote value.
void BuildAnalyticsLayer(World& world);

}  // namespace isles
