#pragma once

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"
#include "game/world/interactable_object.hpp"

namespace isles {

class BoatController;
class PlayerCharacter;

// The trigger around a boat from within which the player may board it.
class BoatPlayerLocationCollider final : public Component, public TriggerListener {
 public:
  PlayerCharacter* player = nullptr;
  BoatController* boatController = nullptr;

  // It stays set while the player is aboard.
  bool isPlayerEnter() const { return isPlayerEnter_; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& /*other*/) override { Withdraw(); }
  // Neither a boat that is put away nor a player who dies gives an exit.
  void OnDisable() override { Withdraw(); }
  void OnFrame() override;

  void Withdraw();

  bool isPlayerEnter_ = false;
};

// A boat's helm. Within the boarding trigger, a tap on it boards or leaves.
class BoatHandler final : public Component, public IInteractableObject {
 public:
  BoatPlayerLocationCollider* playerLocationCollider = nullptr;

  void InteractEventCallback() override;
};

}  // namespace isles
