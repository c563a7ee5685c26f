#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace isles {

// A seeded source that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint32_t Bits();
  // In [0, 1).
  float Value();
  // Excludes `max`; an empty range gives `min`.
  int Range(int min, int max);
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::uint64_t state_;
};

}  // namespace isles
