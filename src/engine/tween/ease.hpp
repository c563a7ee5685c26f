#pragma once

namespace isles {

enum class Ease { kLinear, kInQuad, kOutQuad, kInOutSine, kInQuart, kOutQuart, kOutBack };

// The share of the way that has been covered at the share `t` of the time: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace isles
