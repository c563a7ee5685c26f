/*
 * Keeps one island selected on the chart through the manager's `current_IslandButton`, and sets
 * the travel captions and the player's pin.
 */
#include "game/map/map_controls.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/map/island_button_manager.hpp"

namespace isles {

void IslandButton::SelectIsland() const {
  if (const IslandButton* selected = islandButtonManager->current_IslandButton) {
    if (selected->order == order) return;
    // The old highlight goes off before `current_IslandButton` changes; on the first selection
    // there is none to clear.
    selected->HideIsland();
  }
  islandButtonManager->current_IslandButton = this;
  islandButtonManager->highlight_array.at(order)->SetActive(true);
  islandButtonManager->SelectIslandButton(order);
}

void IslandButton::HideIsland() const {
  islandButtonManager->highlight_array.at(order)->SetActive(false);
}

void ButtonTravel::TravelToIsland() const { islandButtonManager->TravelToIsland(); }

void ButtonTravel::ShowCaption(bool free) const {
  free_travel->SetActive(free);
  cost_travel->SetActive(!free);
}

void PlayerLocation::SetPlayerLocation(int order) const {
  // `at` throws for an order outside the array.
  object().Get<ui::RectTransform>().SetAnchoredPosition(pos_array.at(order));
}

}  // namespace isles
