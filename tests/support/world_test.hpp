#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/world.hpp"

namespace isles {

inline constexpr float kTestFrameSeconds = 1.0F / 60.0F;

// A fixture with an empty world, on a clock of 60 frames a second.
class WorldTest : public testing::Test {
 protected:
  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) world.RunFrame(kTestFrameSeconds);
  }
  void RunSeconds(float seconds) { RunFrames(ToInt(seconds / kTestFrameSeconds + 0.5F)); }

  World world;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace isles

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace glm
