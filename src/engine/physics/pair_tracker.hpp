#pragma once

#include <span>
#include <vector>

#include "engine/physics/listeners.hpp"

namespace isles {

// Remembers which colliders touch, and turns what each step finds into enters, stays and exits.
class PairTracker {
 public:
  enum class Change { kExit, kEnter, kStay };

  // `first` has the lower id, and `normal` points out of `second`.
  struct Pair {
    Collider* first = nullptr;
    Collider* second = nullptr;
    Vec3 point{0.0F};
    Vec3 normal{0.0F};
    Change change = Change::kEnter;
  };

  PairTracker();

  // Notes that `self` touches the collider of `hit`; once is enough.
  void Found(Collider& self, const Hit& hit);
  // Carries over every pair for which `is_unchanged` holds, as if it had been found again.
  void Keep(bool (*is_unchanged)(const Collider&));
  // Ends the step. Exits come first, and each group is in order of id. A pair of which one side
  // is forgotten while the list is being walked has its colliders set to null.
  std::span<const Pair> Settle();
  void Forget(const Collider& collider);

 private:
  std::vector<Pair> touching_;
  std::vector<Pair> found_;
  std::vector<Pair> changes_;
};

}  // namespace isles
