#pragma once

#include <span>

#include "engine/navigation/nav_geometry.hpp"

namespace isles {

// Bakes the data of one Detour tile, which the caller hands to a dtNavMesh to own. Empty when
// nothing is walkable.
std::span<unsigned char> BakeNavData(const NavGeometry& geometry, const NavSettings& settings);

}  // namespace isles
