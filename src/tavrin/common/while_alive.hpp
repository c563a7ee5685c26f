#pragma once

#include <utility>

#include "engine/core/ref.hpp"

namespace isles::tavrin {

// Wraps a callback for an outside service, which may answer after `owner` has been destroyed.
template <typename Function>
auto WhileAlive(const Referable* owner, Function function) {
  return [alive = Ref<const Referable>(owner), function = std::move(function)](auto&&... args) {
    if (alive) function(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace isles::tavrin
