#pragma once

#include <array>

#include "engine/scene/layer.hpp"

namespace isles {

// Which layers block and trigger each other. At first all do. Queries do not consult it.
class LayerMatrix {
 public:
  LayerMatrix() { masks_.fill(kAllLayers); }

  void SeparateAll() { masks_.fill(0); }
  // Makes `layer` and each of `others` meet, both ways.
  void Join(Layer layer, LayerMask others) {
    masks_[layer] |= others;
    for (Layer other = 0; other < kLayerCount; ++other) {
      if (InMask(other, others)) masks_[other] |= MaskOf(layer);
    }
  }

  LayerMask MetBy(Layer layer) const { return masks_[layer]; }

 private:
  std::array<LayerMask, kLayerCount> masks_{};
};

}  // namespace isles
