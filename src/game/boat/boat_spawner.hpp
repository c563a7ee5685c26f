#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

class BoatController;

// Keeps the boats that the player can own, and shows one at a time.
class BoatSpawner final : public Component {
 public:
  // A boat, and how it lies at a mooring.
  struct Berth {
    BoatController* boat = nullptr;
    float boat_offset = 0.0F;
    Vec3 localRot{0.0F};
  };

  // The dinghy, then the sloop.
  std::vector<Berth> boats;

  // Puts the boat on show away, setting down its rider, and moors that one at `spawn_pos`.
  void SpawnBoat(int order, Object& spawn_pos);

 private:
  void OnStart() override;

  BoatController* current_boat_ = nullptr;
};

}  // namespace isles
