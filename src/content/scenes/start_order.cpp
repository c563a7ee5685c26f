#include "content/scenes/start_order.hpp"

#include "engine/scene/hook_order.hpp"
#include "game/audio/sound_pool.hpp"

namespace isles {

void SetStartOrder(HookOrder& order) {
  // What the others reach through a static.
  order.Early<SoundPool>();
}

}  // namespace isles
