#include "engine/core/random.hpp"

namespace isles {

// SplitMix64, of which the upper half is kept.
std::uint32_t Random::Bits() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t mixed = state_;
  mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
  return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

float Random::Value() { return static_cast<float>(Bits() >> 8U) * 0x1p-24F; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((Bits() * count) >> 32U));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Braces fix the order in which the numbers are drawn; parentheses would leave it to the compiler.
Vec2 Random::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1.0F) return point;
  }
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (LengthSquared(point) <= 1.0F) return point;
  }
}

Vec3 Random::OnUnitSphere() {
  while (true) {
    const Vec3 direction = Normalized(InsideUnitSphere());
    if (direction != Vec3(0.0F)) return direction;
  }
}

}  // namespace isles
