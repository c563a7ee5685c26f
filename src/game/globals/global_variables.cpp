/*
 * Draws rewards, compares positions and angles, formats numbers and tests paths through static
 * functions. AlongView and CompareLeftRight use the shared mainCamera unchecked, so it must be set
 * before they are called. The reward draws take their numbers from the current world's generator.
 */
#include "game/globals/global_variables.hpp"

#include <cmath>

#include "engine/navigation/nav_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// One is added because the upper end of Range is left out; the add saturates, since a plain one
// would overflow at the largest int.
int DrawInclusive(int min, int max) {
  return World::Current().random().Range(min, SaturatingAdd(max, 1));
}

}  // namespace

Transform* GlobalVariables::mainCameraTransform() {
  return mainCamera ? &mainCamera->transform() : nullptr;
}

Vec3 GlobalVariables::AlongView(float horizontal, float vertical) {
  // Flattened before it is normalized, so that the camera's tilt does not shorten the push.
  const Vec3 forward = Normalized(Flat(mainCameraTransform()->forward()));
  const Vec3 right{forward.z, 0.0F, -forward.x};
  return forward * vertical + right * horizontal;
}

int GlobalVariables::CalculateEXPReceive(int min_exp, int max_exp) {
  return DrawInclusive(min_exp, max_exp);
}

int GlobalVariables::CalculateGoldReceive(int min_gold, int max_gold) {
  return DrawInclusive(min_gold, max_gold);
}

int GlobalVariables::CompareLeftRight(const Vec3& player, const Vec3& target) {
  const float player_x = mainCamera->WorldToScreenPoint(player).x;
  const float target_x = mainCamera->WorldToScreenPoint(target).x;
  // A comparison with NaN is false, so without this test it would pass for 0.
  if (std::isnan(player_x) || std::isnan(target_x)) return -1;
  return player_x > target_x ? 1 : 0;
}

std::string GlobalVariables::FormatNumberWithCommas(int number) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // Works from the right, so that an insertion does not shift the places still to come. For
  // -123456 it inserts at 4 and stops at 1, which gives "-123.456" and not "-.123.456".
  for (int at = static_cast<int>(text.size()) - kGroup; at > first_digit; at -= kGroup) {
    text.insert(static_cast<std::size_t>(at), 1, '.');
  }
  return text;
}

bool GlobalVariables::CheckIsLeft(float angle1, float angle2) {
  const float a = angle1 * kDegreesToRadians;
  const float b = angle2 * kDegreesToRadians;
  // This is the sine of angle2 - angle1, so whole turns drop out: from 350 to 10 it is sin(20),
  // above 0, hence true.
  return std::cos(a) * std::sin(b) - std::sin(a) * std::cos(b) > 0.0F;
}

bool GlobalVariables::IsDestinationReachable(NavAgent& agent, const Vec3& destination) {
  return agent.CalculatePath(destination) == PathStatus::kComplete;
}

}  // namespace isles
