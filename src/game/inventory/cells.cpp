/*
 * Lists a grid's cells from its object's children, and stores retired cells hidden under the
 * pool's own object, handing back the latest first.
 */
#include "game/inventory/cells.hpp"

namespace isles {

void ParentHoldSlot::OnCreate() {
  all_slots.assign(object().children().begin(), object().children().end());
}

void ItemRecyclePool::AddItemToPool(Object& cell) {
  cell.SetActive(false);
  cell.SetParent(&object(), Keep::kLocalPlacement);
  pool_.push_back(&cell);
}

Object* ItemRecyclePool::GetRecycleItem(Object& parent) {
  if (pool_.empty()) return nullptr;
  Object* cell = pool_.back();
  pool_.pop_back();
  cell->SetParent(&parent, Keep::kLocalPlacement);
  cell->SetActive(true);
  return cell;
}

}  // namespace isles
