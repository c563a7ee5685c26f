#pragma once

#include <concepts>
#include <cstdint>

namespace isles {

// One of 32 groups that physics and cameras tell objects apart by. The game names them.
using Layer = int;
// One bit for each layer.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr Layer kDefaultLayer = 0;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(std::same_as<Layer> auto... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

constexpr bool InMask(Layer layer, LayerMask mask) { return (MaskOf(layer) & mask) != 0; }

}  // namespace isles
