#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"

namespace isles {

// Plays the tune of the island that the player is on.
class BGMusicManager : public Component {
 public:
  AudioSource* source = nullptr;
  // One for each island, in order.
  std::vector<const AudioClip*> clips;

  // Does nothing when that island's tune is playing already.
  void PlayBGM(int order);
  int current_order() const { return current_order_; }

 private:
  int current_order_ = -1;
};

}  // namespace isles
