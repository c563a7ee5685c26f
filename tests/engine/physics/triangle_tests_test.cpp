/*
 * Checks BoxTouches and SquaredDistance, the two tests of a solid against a single triangle, on
 * plain numbers without a physics world. Each table row holds the input and the answer worked out
 * by hand, and a loop feeds the rows to the function and prints the row's name on failure.
 */
#include "engine/physics/triangle_tests.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace isles {
namespace {

// Far bigger than the solids, so that no corner of it is near them.
const Triangle kWide{{-50.0F, 0.0F, -50.0F}, {50.0F, 0.0F, -50.0F}, {0.0F, 0.0F, 80.0F}};
// Its right angle is at the origin and its legs are 1 long, so distances to its corners and edges
// are easy to work out by hand.
const Triangle kSmall{{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, {0.0F, 1.0F, 0.0F}};

TEST(TriangleTestsTest, ABoxTouchesWhatCrossesItAndNotWhatPassesItsCorner) {
  struct Case {
    std::string name;
    Vec3 half_edges;
    Triangle triangle;
    bool touches;
  };
  // Rows come close to the limit from both sides: a floor at -1 touches the box and one at -1.01
  // does not. The sliver is tested against a box merely 0.01 deep on either side, so a triangle at
  // z = 0.02 must be seen as clear of it.
  const std::vector<Case> cases{
      {"a wide floor through the middle", Vec3(1.0F), kWide, true},
      {"a floor just under it",
       Vec3(1.0F),
       {kWide.a - kUp * 1.01F, kWide.b - kUp * 1.01F, kWide.c - kUp * 1.01F},
       false},
      {"a floor that it rests on", Vec3(1.0F), {kWide.a - kUp, kWide.b - kUp, kWide.c - kUp}, true},
      {"a corner inside it",
       Vec3(1.0F),
       {Vec3(0.5F), Vec3(5.0F, 0.5F, 0.5F), Vec3(0.5F, 5.0F, 0.5F)},
       true},
      // Level with the box's middle, beyond the edge at (1, 1) or across it: only the axis across
      // both edges tells.
      {"an edge past an edge",
       Vec3(1.0F),
       {{2.2F, 0.0F, 0.0F}, {0.0F, 0.0F, 2.2F}, Vec3(3.0F)},
       false},
      {"an edge across an edge",
       Vec3(1.0F),
       {{1.8F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.8F}, Vec3(3.0F)},
       true},
      {"a sliver along a face",
       {1.0F, 1.0F, 0.01F},
       {{-3.0F, -3.0F, 0.02F}, {3.0F, -3.0F, 0.02F}, {0.0F, 3.0F, 0.02F}},
       false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(BoxTouches(test.half_edges, test.triangle), test.touches) << test.name;
  }
}

TEST(TriangleTestsTest, ASegmentIsAsFarAsItsNearestPointFromAnyPartOfTheTriangle) {
  struct Case {
    std::string name;
    Vec3 p;
    Vec3 q;
    float distance;
  };
  // The nearest point falls in turn on the inside of the triangle, a corner and an edge. The
  // segment over the long edge is level at 1.5, so its distance is its height, whereas the last
  // one crosses the plane outside the triangle and is nearest to the middle of the long edge, at
  // (0.5, 0.5).
  const std::vector<Case> cases{
      {"through the middle, ends far off", {0.0F, -40.0F, 0.0F}, {0.0F, 40.0F, 0.0F}, 0.0F},
      {"lying in it", {-1.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, 0.0F},
      {"a point above it", {0.2F, 0.2F, 3.0F}, {0.2F, 0.2F, 3.0F}, 3.0F},
      {"a point beyond a corner", {-3.0F, -4.0F, 0.0F}, {-3.0F, -4.0F, 0.0F}, 5.0F},
      {"a point beyond an edge", {0.5F, -2.0F, 0.0F}, {0.5F, -2.0F, 0.0F}, 2.0F},
      {"above it and level", {-5.0F, 0.3F, 2.0F}, {5.0F, 0.3F, 2.0F}, 2.0F},
      {"over the long edge, crossing it", {0.0F, 0.0F, 1.5F}, {2.0F, 2.0F, 1.5F}, 1.5F},
      {"beside an edge, across it in the plane's height",
       {1.0F, 1.0F, -1.0F},
       {1.0F, 1.0F, 1.0F},
       0.70710678F},
  };
  for (const Case& test : cases) {
    // Rows whose name starts with "through" use the wide triangle; the others rely on the small
    // one's corners and edges.
    const Triangle& used = test.name.starts_with("through") ? kWide : kSmall;
    EXPECT_NEAR(std::sqrt(SquaredDistance(test.p, test.q, used)), test.distance, 1e-4F)
        << test.name;
    // Swapping the ends describes the same segment, so the answer must not depend on which end
    // comes first.
    EXPECT_NEAR(std::sqrt(SquaredDistance(test.q, test.p, used)), test.distance, 1e-4F)
        << test.name << ", the other way";
  }
}

}  // namespace
}  // namespace isles
