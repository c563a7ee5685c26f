/*
 * Ranks a component by the first kind that it matches. Two early kinds get -2 and -1, late kinds
 * count up from 1, and the rest get 0.
 */
#include "engine/scene/hook_order.hpp"

namespace isles {

int HookOrder::RankOf(const Component& component) const {
  int rank = -static_cast<int>(early_.size());
  for (const Test matches : early_) {
    if (matches(component)) return rank;
    ++rank;
  }
  for (const Test matches : late_) {
    ++rank;
    if (matches(component)) return rank;
  }
  return 0;
}

}  // namespace isles
