#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/all_locations.hpp"

namespace isles {

class Sea;
class Sky;
class WaterController;

// Where the enemies of one quest live. Its marker is the quest's target.
struct Camp {
  std::string quest;  // "jungle_1"
  std::string enemy;  // "enemy_jungle_0001"
  bool boss = false;
  Object* centre = nullptr;
  // One for each enemy, on level ground with room to patrol.
  std::vector<Object*> members;
};

// One island in the scene. Its places are empty markers on the ground, which are always active and
// face the way that whatever stands on them should.
struct Island {
  // The marker of that name: "spawn", "quest_giver", "boat_seller", "boat_spawn" (on the waterline,
  // bow to the open sea) or, on the first island, "item_seller". A `LoadError` when there is none.
  Object& Place(std::string_view name) const;
  // Every marker of that name, such as "chest".
  std::vector<Object*> Places(std::string_view name) const;

  // Active only while this is the island nearest to the player. It lies at the world's origin, and
  // whatever is added to it is streamed with the island.
  Object* streamed = nullptr;
  Object* places = nullptr;
  // In quest order.
  std::vector<Camp> camps;
};

// What `BuildWorld` has made, for the builders that come after it: `world.Get<Islands>()`.
struct Islands {
  // By island order.
  std::array<Island, kIslandCount> all;
  AllLocations* locations = nullptr;
  WaterController* water = nullptr;
  Sea* sea = nullptr;
  Sky* sky = nullptr;
};

}  // namespace isles
