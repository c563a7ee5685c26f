#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls.hpp"

namespace isles {

// A switch of the settings screen that silences one level of the mixer.
template <AudioGroup kGroup>
class MixerToggle : public Component {
 public:
  ui::Toggle* toggle = nullptr;

  void MyValueChanged() {
    world().template Get<AudioMixer>().SetLevel(
        kGroup, toggle->is_on() ? 0.0F : AudioMixer::kSilentDecibels);
  }
};

using MusicToggle = MixerToggle<AudioGroup::kMusic>;
using SoundToggle = MixerToggle<AudioGroup::kSound>;

}  // namespace isles
