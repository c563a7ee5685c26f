#pragma once

#include <map>

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"

namespace isles {

class EntityBase;
class ItemUIElement;

// The sea's trigger. Entities in it swim and boats float; it hurts a player who has eaten a fruit.
class WaterController final : public Component, public TriggerListener {
 public:
  // The inventory's slot for the eaten fruit.
  ItemUIElement* fruit_slot = nullptr;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // The swimmers, by the id of their collider.
  std::map<int, Ref<EntityBase>> list_entities_;
};

}  // namespace isles
