#pragma once

#include "engine/core/math.hpp"

namespace isles::ui {

// How the letters of a label are inked. Lengths are fractions of the font size.
struct TextStyle {
  Color color = kWhite;
  Color outline_color{0.0F, 0.0F, 0.0F, 1.0F};
  // 0 is none; 0.1 is chunky.
  float outline = 0.0F;
  // How far down a second outline is drawn, which makes the letters stand out.
  float drop = 0.0F;
};

}  // namespace isles::ui
