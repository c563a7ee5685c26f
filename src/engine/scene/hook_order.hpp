#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

// The order in which components get each hook: the early kinds as listed, then all the others in
// the order they were added, then the late kinds as listed. A kind takes in its subclasses.
// It holds for components that are added after it is set.
class HookOrder {
 public:
  template <typename... Kinds>
  void Early() {
    (early_.push_back(&IsA<Kinds>), ...);
  }

  template <typename... Kinds>
  void Late() {
    (late_.push_back(&IsA<Kinds>), ...);
  }

  // Negative for early kinds, positive for late ones.
  int RankOf(const Component& component) const;

 private:
  using Test = bool (*)(const Component&);

  template <typename Kind>
  static bool IsA(const Component& component) {
    return dynamic_cast<const Kind*>(&component) != nullptr;
  }

  std::vector<Test> early_;
  std::vector<Test> late_;
};

}  // namespace isles
