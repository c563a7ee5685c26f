#pragma once

#include <string_view>

namespace isles {

// Such as "1.0.0".
std::string_view GameVersion();
// The assets/ folder of the source tree that this program was built from.
std::string_view DefaultAssetFolder();

}  // namespace isles
