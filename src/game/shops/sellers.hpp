#pragma once

#include "engine/scene/component.hpp"
#include "game/world/interactable_object.hpp"

// The shopkeepers. A tap on one opens that shop, or closes it if it is open.
namespace isles {

class ShopBoatItemManager;
class ShopItemManager;

class NPCItemSeller final : public Component, public IInteractableObject {
 public:
  ShopItemManager* shopItemManager = nullptr;

  void InteractEventCallback() override;
};

class NPCBoatSeller final : public Component, public IInteractableObject {
 public:
  ShopBoatItemManager* shopBoatItemManager = nullptr;
  // Where this seller's boats appear.
  Object* boat_spawn_location = nullptr;

  void InteractEventCallback() override;
};

}  // namespace isles
