#pragma once

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// The trigger around an island that records the player's first arrival, and then hides itself.
class IslandDetector final : public Component, public TriggerListener {
 public:
  bool isUnlocked = false;

 private:
  void OnTriggerEnter(Collider& /*other*/) override {
    isUnlocked = true;
    object().SetActive(false);
  }
};

}  // namespace isles
