#pragma once

#include <array>

#include "engine/scene/component.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/world/all_locations.hpp"

// The controls of the sea chart.
namespace isles {

class IslandButtonManager;

// The chart's button on the HUD.
class MapOpen final : public ScreenOpener {
 public:
  Object* map_screen = nullptr;

  void OpenMap() const { Open(*map_screen, false); }
  void CloseMap() const { Close(*map_screen); }
};

// One island on the chart.
class IslandButton final : public Component {
 public:
  IslandButtonManager* islandButtonManager = nullptr;
  int order = 0;

  // Does nothing when it is selected already.
  void SelectIsland() const;
  void HideIsland() const;
};

class ButtonTravel final : public Component {
 public:
  IslandButtonManager* islandButtonManager = nullptr;
  // Its two captions.
  Object* free_travel = nullptr;
  Object* cost_travel = nullptr;

  void TravelToIsland() const;
  void FreeTravel() const { ShowCaption(true); }
  void CostTravel() const { ShowCaption(false); }

 private:
  void ShowCaption(bool free) const;
};

// The pin on the island that is nearest to the player.
class PlayerLocation final : public Component {
 public:
  // Its anchored position, by island order.
  std::array<Vec2, kIslandCount> pos_array{};

  void SetPlayerLocation(int order) const;
};

}  // namespace isles
