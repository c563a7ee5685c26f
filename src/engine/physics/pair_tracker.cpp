/*
 * Compares the pairs found in this step with those of the last to tell what began, lasted or
 * ended. Found and Keep fill one list during the step; Settle sets it against the other, then
 * swaps them for the next step.
 */
#include "engine/physics/pair_tracker.hpp"

#include <algorithm>
#include <tuple>

#include "engine/physics/collider.hpp"

namespace isles {
namespace {

using Pair = PairTracker::Pair;

constexpr std::size_t kExpectedPairs = 256;

bool Contains(const std::vector<Pair>& pairs, const Pair& wanted) {
  return std::ranges::any_of(pairs, [&](const Pair& pair) {
    return pair.first == wanted.first && pair.second == wanted.second;
  });
}

}  // namespace

PairTracker::PairTracker() {
  for (std::vector<Pair>* pairs : {&touching_, &found_, &changes_}) pairs->reserve(kExpectedPairs);
}

void PairTracker::Found(Collider& self, const Hit& hit) {
  // The lower id goes first, so a pair looks the same from either side. Collider 7 hitting 3 is
  // stored as (3, 7) with the normal reversed.
  const Pair pair = self.id() < hit.collider->id()
                        ? Pair{&self, hit.collider, hit.point, hit.normal}
                        : Pair{hit.collider, &self, hit.point, -hit.normal};
  if (!Contains(found_, pair)) found_.push_back(pair);
}

void PairTracker::Keep(bool (*is_unchanged)(const Collider&)) {
  for (const Pair& pair : touching_) {
    // Adds without looking for duplicates, so call it before the step's Found calls.
    if (is_unchanged(*pair.first) && is_unchanged(*pair.second)) found_.push_back(pair);
  }
}

std::span<const Pair> PairTracker::Settle() {
  changes_.clear();
  for (const Pair& pair : touching_) {
    if (!Contains(found_, pair)) changes_.emplace_back(pair).change = Change::kExit;
  }
  for (const Pair& pair : found_) {
    changes_.emplace_back(pair).change = Contains(touching_, pair) ? Change::kStay : Change::kEnter;
  }
  // Relies on the order of the values in Change. With (1, 2) and (1, 3) touching before and (1, 3)
  // and (2, 3) found now, the list is exit (1, 2), enter (2, 3), stay (1, 3).
  std::ranges::sort(changes_, {}, [](const Pair& pair) {
    return std::tuple(pair.change, pair.first->id(), pair.second->id());
  });
  touching_.swap(found_);
  found_.clear();
  return changes_;
}

void PairTracker::Forget(const Collider& collider) {
  const auto involves_it = [&](const Pair& pair) {
    return pair.first == &collider || pair.second == &collider;
  };
  std::erase_if(touching_, involves_it);
  std::erase_if(found_, involves_it);
  // Blanked and not erased, because Step may be walking this list when a listener disables a
  // collider.
  std::ranges::replace_if(changes_, involves_it, Pair{});
}

}  // namespace isles
