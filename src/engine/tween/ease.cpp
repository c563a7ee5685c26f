/*
 * Maps a share of time to a share of the way, with one formula per curve. The quadratic and
 * quartic out curves are their in curves run on the time left.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace isles {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;  // Goes a tenth beyond the end.
  const float left = 1.0F - t;
  switch (ease) {
    case Ease::kLinear:
      break;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return 1.0F - left * left;
    case Ease::kInOutSine:
      return 0.5F - 0.5F * std::cos(t * kPi);
    case Ease::kInQuart:
      return t * t * t * t;
    case Ease::kOutQuart:
      return 1.0F - left * left * left * left;
    case Ease::kOutBack:
      // At `t` 0.5 this is already about 1.088; it comes back to 1 at the end.
      return 1.0F + left * left * (kOvershoot - (kOvershoot + 1.0F) * left);
  }
  return t;
}

}  // namespace isles
