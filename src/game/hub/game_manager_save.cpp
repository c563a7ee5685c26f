#include "game/hub/game_manager.hpp"
#include "game/save/player_data_manager.hpp"

namespace isles {

void DontDestroyGameManager::SaveAllData() {
  // PENDING(foundation): the four records from the live state
}

}  // namespace isles
