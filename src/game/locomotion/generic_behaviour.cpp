/*
 * Fetches the manager from the same object at creation and forwards to it; `behaviourCode` has to
 * be set before subscribing, since it picks the slot.
 */
#include "game/locomotion/generic_behaviour.hpp"

#include "game/locomotion/basic_behaviour.hpp"

namespace isles {

void GenericBehaviour::OnCreate() { behaviourManager = &object().Get<BasicBehaviour>(); }

void GenericBehaviour::AddToBehaviorList() { behaviourManager->SubscribeBehaviour(*this); }

void GenericBehaviour::RegisterBehaviour() { behaviourManager->RegisterBehaviour(behaviourCode); }

void GenericBehaviour::AddToOverrideList() { behaviourManager->OverrideWithBehaviour(*this); }

}  // namespace isles
