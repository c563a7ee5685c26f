#include "game/world/interact_zone.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "game/world/interactable_object.hpp"

namespace isles {

void InteractZone::InteractZoneRaycastHit(const Collider& collider) const {
  if (!GetIsCanInteract()) return;
  if (auto* tapped = collider.object().Find<IInteractableObject>()) tapped->InteractEventCallback();
}

void InteractZone::OnTriggerEnter(Collider& /*other*/) { ++count_; }

void InteractZone::OnTriggerExit(Collider& /*other*/) { count_ = std::max(count_ - 1, 0); }

// A trigger that is switched off, as the player's is at death, reports no exits.
void InteractZone::OnDisable() { count_ = 0; }

}  // namespace isles
