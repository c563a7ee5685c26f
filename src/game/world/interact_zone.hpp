#pragma once

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// The trigger around the player that decides whether a tap on an object counts. While anything is
// inside it, whichever interactable object is tapped answers.
class InteractZone final : public Component, public TriggerListener {
 public:
  bool GetIsCanInteract() const { return count_ > 0; }
  void InteractZoneRaycastHit(const Collider& collider) const;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

  int count_ = 0;
};

}  // namespace isles
