#pragma once

#include "engine/core/math.hpp"

namespace isles {

// The surface that the game is shown on, in pixels from the bottom left. A system; the host keeps
// it up to date.
struct Screen {
  int width = 1280;
  int height = 720;
  float dots_per_inch = 160.0F;
  // What a notch or rounded corners take from the left, bottom, right and top.
  Vec4 unsafe_margins{0.0F};

  Vec2 size() const { return {width, height}; }
  float aspect() const { return size().x / size().y; }
  Rect safe_area() const {
    return {{unsafe_margins.x, unsafe_margins.y},
            size() - Vec2(unsafe_margins.z, unsafe_margins.w)};
  }
};

}  // namespace isles
