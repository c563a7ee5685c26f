/*
 * Lets a query see a collider that is live, on a wanted layer, not an unwanted trigger, and
 * outside the ignored object's subtree.
 */
#include "engine/physics/query_filter.hpp"

#include "engine/physics/collider.hpp"

namespace isles {

bool QueryFilter::Accepts(const Collider& collider) const {
  return collider.live() && InMask(collider.object().layer(), layers) &&
         (triggers == Triggers::kInclude || !collider.is_trigger) &&
         (ignored == nullptr || !collider.object().IsWithin(*ignored));
}

}  // namespace isles
