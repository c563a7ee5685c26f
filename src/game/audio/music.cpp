/*
 * Switches a single source to another clip when the order changes.
 */
#include "game/audio/music.hpp"

namespace isles {

void BGMusicManager::PlayBGM(int order) {
  if (order == current_order_) return;
  current_order_ = order;
  source->clip = clips.at(order);
  source->Play();
}

}  // namespace isles
