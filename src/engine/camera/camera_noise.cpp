#include "engine/camera/camera_noise.hpp"

#include <numbers>

namespace isles {
namespace {

// Rates with no common period, so that the shake never settles into a pattern.
constexpr glm::dvec3 kTurnRates{1.0, 0.79, 0.61};
constexpr glm::dvec3 kShiftRates{0.71, 1.13, 0.53};

}  // namespace

void CameraNoise::Shake(CameraPose& pose) const {
  if (amplitude_gain == 0.0F) return;
  const double phase = 2.0 * std::numbers::pi * frequency * clock().time();
  pose.position += pose.rotation * Vec3(glm::sin(kShiftRates * phase)) * (metres * amplitude_gain);
  pose.rotation *= FromEuler(Vec3(glm::sin(kTurnRates * phase)) * (degrees * amplitude_gain));
}

}  // namespace isles
