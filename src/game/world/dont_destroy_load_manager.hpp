#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/analytics/event_data.hpp"

namespace isles {

class PlayerCharacter;

// Keeps only the parts of the island nearest to the player switched on, and reports the player's
// position to analytics about every 20 seconds. The first one lasts for the whole run.
class DontDestroyLoadManager final : public Component {
 public:
  static inline Ref<DontDestroyLoadManager> instance;

  std::vector<Object*> island_0;
  std::vector<Object*> island_1;
  std::vector<Object*> island_2;
  PlayerCharacter* player = nullptr;
  // The physics steps that pass between two looks for the nearest island.
  int perFrame = 50;
  EventDataCharacterPositionGameEvent* event_player_pos = nullptr;

  // Shows that island's parts and hides the others'. An unknown order switches nothing.
  void ShowIslandPlayerInside(int current_island_order);
  void HidePartOfIsland(int order);

 private:
  void OnCreate() override;
  void OnStep() override;

  void SetIslandActive(int order, bool active);

  // Above `perFrame`, so that the first step looks.
  int current_frame_ = 51;
  int last_island_order_ = -1;
  float time_count_ = 0.0F;
};

}  // namespace isles
