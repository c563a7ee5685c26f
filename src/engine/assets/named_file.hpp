#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.hpp"

namespace isles {

// The text of a field that names an asset of kind T, as `Assets::Get` finds it, once that asset has
// loaded: for a caller that goes on by the name rather than by the asset.
template <typename T>
std::string LoadedName(Assets& assets, const DataNode& field, std::string_view pattern = "{}") {
  assets.Get<T>(field, pattern);
  return field.As<std::string>();
}

}  // namespace isles
