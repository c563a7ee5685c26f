#pragma once

#include <string>

#include "engine/assets/assets.hpp"

namespace isles {

// The asset that a field of a data file names. If there is none, the fault is that field's.
inline std::string FileNamedBy(const Assets& assets, const DataNode& field) {
  auto name = field.As<std::string>();
  std::error_code unreachable;
  if (!std::filesystem::is_regular_file(assets.PathOf(name), unreachable)) {
    field.Expected("the name of an asset file");
  }
  return name;
}

}  // namespace isles
