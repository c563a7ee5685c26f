#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

// The cells of a grid, in the order in which they are shown. A cell holds at most one tile, as its
// first child. The list starts out as the children that its object has when it is created.
class ParentHoldSlot final : public Component {
 public:
  std::vector<Object*> all_slots;

 private:
  void OnCreate() override;
};

// Keeps the cells of eaten fruits, with their tiles, for the next purchases.
class ItemRecyclePool final : public Component {
 public:
  void AddItemToPool(Object& cell);
  // The last cell that came in, shown and moved under `parent`; null when there is none.
  Object* GetRecycleItem(Object& parent);

 private:
  std::vector<Object*> pool_;
};

}  // namespace isles
