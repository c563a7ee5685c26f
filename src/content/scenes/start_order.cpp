#include "content/scenes/start_order.hpp"

#include "engine/scene/hook_order.hpp"
#include "game/audio/sound_pool.hpp"
#include "game/hub/game_manager.hpp"
#include "game/save/player_data_manager.hpp"

namespace isles {

void SetStartOrder(HookOrder& order) {
  // The records are checked before anybody reads one.
  order.Early<PlayerDataManager>();
  // What the others reach through a static.
  order.Early<SoundPool, DontDestroyGameManager>();
}

}  // namespace isles
