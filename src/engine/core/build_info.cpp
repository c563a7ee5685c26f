/*
 * Hands out two strings that macros fix at compile time.
 */
#include "engine/core/build_info.hpp"

namespace isles {

std::string_view GameVersion() { return ISLES_VERSION; }

std::string_view DefaultAssetFolder() { return ISLES_ASSETS; }

}  // namespace isles
