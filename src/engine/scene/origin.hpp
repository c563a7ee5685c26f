#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace isles {

// Marks the top of objects that were made from a file, so that a fault in them can name it.
struct Origin final : Component {
  explicit Origin(std::string name) : file(std::move(name)) {}

  // The object's path, after the name of the file that it came from, if it did.
  static std::string Describe(const Object& object) {
    const auto* origin = object.FindInParents<Origin>();
    return origin != nullptr ? origin->file + ": " + object.Path() : object.Path();
  }

  std::string file;
};

}  // namespace isles
