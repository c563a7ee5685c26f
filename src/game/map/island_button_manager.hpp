#pragma once

#include <array>
#include <string>

#include "engine/scene/component.hpp"
#include "game/world/all_locations.hpp"

namespace isles {

class ButtonTravel;
class IslandButton;
class MapOpen;
class PlayerCharacter;
class PlayerLocation;
namespace ui {
class Image;
class Text;
struct Sprite;
}  // namespace ui

// The sea chart: it describes the selected island, and takes the player there if they have been
// before. The selection lasts from one opening to the next. It hides itself when it starts.
class IslandButtonManager final : public Component {
 public:
  // To any island but the first.
  static constexpr int kFare = 500;

  PlayerCharacter* player = nullptr;
  MapOpen* mapButton = nullptr;
  IslandButton* first_island = nullptr;
  PlayerLocation* playerLocation = nullptr;
  ButtonTravel* travel_button = nullptr;
  ui::Text* name_text = nullptr;
  ui::Text* detail_text = nullptr;
  ui::Image* island_image = nullptr;

  // By island order.
  std::array<Object*, kIslandCount> highlight_array{};
  std::array<std::string, kIslandCount> island_name_list;
  std::array<const ui::Sprite*, kIslandCount> island_image_list{};
  std::array<std::string, kIslandCount> island_detail_list;

  const IslandButton* current_IslandButton = nullptr;

  void SelectIslandButton(int order) const;
  // To the selected island. It does nothing in combat, or when the fare cannot be paid.
  void TravelToIsland() const;

 private:
  void OnStart() override;
  void OnEnable() override;

  // The island that is nearest to the player.
  int current_player_location_order_ = 0;
};

}  // namespace isles
