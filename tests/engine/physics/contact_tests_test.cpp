/*
 * Checks the exact contact predicates on bare geometry, with no world or physics step involved.
 * Tables of named cases go through BoxTouches, SquaredDistance and Touches, and many come in pairs
 * that lie just to either side of touching, so that a wrong axis or a missing radius flips an
 * answer. The symmetric predicates are also called with their arguments swapped and must agree.
 * The case name is printed on failure, and in the segment test it also selects the triangle.
 */
#include "engine/physics/contact_tests.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace isles {
namespace {

// Far bigger than the solids, so that no corner of it is near them.
const Triangle kWide{{-50.0F, 0.0F, -50.0F}, {50.0F, 0.0F, -50.0F}, {0.0F, 0.0F, 80.0F}};
// A right triangle in the plane z = 0 whose long edge runs along x + y = 1; the distances in the
// segment table are measured from it.
const Triangle kSmall{{0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, {0.0F, 1.0F, 0.0F}};

// The box is centred on the origin and given by half its edges, so Vec3(1.0F) spans -1 to 1 on
// each axis.
TEST(ContactTestsTest, ABoxTouchesWhatCrossesItAndNotWhatPassesItsCorner) {
  struct Case {
    std::string name;
    Vec3 half_edges;
    Triangle triangle;
    bool touches;
  };
  // For the edge cases, the box reaches at most x + z = 2, at its upright edge through (1, 1). The
  // triangle's edge lies on x + z = 2.2, which misses, or on 1.8, which cuts the corner. The
  // resting floor lies exactly in the bottom face, so bare contact counts as touching, while one
  // 0.01 lower does not.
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

TEST(ContactTestsTest, ASegmentIsAsFarAsItsNearestPointFromAnyPartOfTheTriangle) {
  struct Case {
    std::string name;
    Vec3 p;
    Vec3 q;
    float distance;
  };
  // Where p equals q the segment is a single point, so a zero length has to be handled. The point
  // (-3, -4, 0) is a 3-4-5 triangle away from the corner at the origin, and the last segment
  // passes (1, 1), which lies 1 / sqrt(2) = 0.7071 from the line x + y = 1.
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
    // The triangle is picked by the name's first word, so renaming a case can change what it is
    // measured against.
    const Triangle& used = test.name.starts_with("through") ? kWide : kSmall;
    // The root is taken before comparing, so the tolerance is in units of length. Where zero is
    // expected, a squared distance of up to 1e-8 still passes.
    EXPECT_NEAR(std::sqrt(SquaredDistance(test.p, test.q, used)), test.distance, 1e-4F)
        << test.name;
    EXPECT_NEAR(std::sqrt(SquaredDistance(test.q, test.p, used)), test.distance, 1e-4F)
        << test.name << ", the other way";
  }
}

// Takes half the edge lengths, so Vec3(5.0F) is a box ten across.
Solid Box(const Vec3& position, const Vec3& half_edges, const Quat& rotation = kNoRotation) {
  return {.position = position, .rotation = rotation, .is_box = true, .half_edges = half_edges};
}

// Leaves is_box at its default. A half_length of zero shrinks the core segment to a point, which
// is how the cases below make a ball.
Solid Capsule(const Vec3& position, float radius, float half_length,
              const Quat& rotation = kNoRotation) {
  return {.position = position, .rotation = rotation, .radius = radius, .half_length = half_length};
}

// The first three cases put one solid wholly inside the other, where no surfaces cross, so a test
// of surfaces alone would miss them.
TEST(ContactTestsTest, SolidsTouchWhenOneHoldsTheOtherOrTheirSurfacesMeet) {
  struct Case {
    std::string name;
    Solid first;
    Solid second;
    bool touches;
  };
  const Quat tilted = FromEuler({0.0F, 0.0F, 45.0F});
  // Gaps are set on the line of closest approach. Along the box's diagonal, 0.55 / sqrt(3) on each
  // axis puts a ball 0.55 from the corner, beyond its radius of 0.5, and 0.45 puts it within. The
  // box turned by 45 degrees reaches sqrt(2) high, so the other's underside lies 0.01 above or
  // below that edge. Crossed capsules touch when their axes are nearer than 0.5 + 0.5 = 1.
  const std::vector<Case> cases{
      {"a small box inside a big one", Box({}, Vec3(5.0F)), Box(kUp, Vec3(0.5F)), true},
      {"a ball inside a box", Box({}, Vec3(5.0F)), Capsule(kUp, 0.5F, 0.0F), true},
      {"a capsule inside a box", Box({}, Vec3(5.0F)), Capsule(kUp, 0.5F, 2.0F, tilted), true},
      {"a ball beyond a box's corner", Box({}, Vec3(1.0F)),
       Capsule(Vec3(1.0F + 0.55F / std::sqrt(3.0F)), 0.5F, 0.0F), false},
      {"a ball on a box's corner", Box({}, Vec3(1.0F)),
       Capsule(Vec3(1.0F + 0.45F / std::sqrt(3.0F)), 0.5F, 0.0F), true},
      {"a capsule lying along a face", Box({}, Vec3(1.0F)),
       Capsule({0.0F, 1.49F, 0.0F}, 0.5F, 3.0F, FromEuler({90.0F, 0.0F, 0.0F})), true},
      {"a capsule lying above a face", Box({}, Vec3(1.0F)),
       Capsule({0.0F, 1.51F, 0.0F}, 0.5F, 3.0F, FromEuler({90.0F, 0.0F, 0.0F})), false},
      {"boxes edge to edge, apart", Box({}, Vec3(1.0F), tilted),
       Box({0.0F, 1.0F + std::sqrt(2.0F) + 0.01F, 0.0F}, Vec3(1.0F)), false},
      {"boxes edge to edge, crossing", Box({}, Vec3(1.0F), tilted),
       Box({0.0F, 1.0F + std::sqrt(2.0F) - 0.01F, 0.0F}, Vec3(1.0F)), true},
      {"crossed capsules, apart", Capsule({}, 0.5F, 3.0F),
       Capsule({1.01F, 0.0F, 0.0F}, 0.5F, 3.0F, FromEuler({90.0F, 0.0F, 0.0F})), false},
      {"crossed capsules, touching", Capsule({}, 0.5F, 3.0F),
       Capsule({0.99F, 0.0F, 0.0F}, 0.5F, 3.0F, FromEuler({90.0F, 0.0F, 0.0F})), true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Touches(test.first, test.second), test.touches) << test.name;
    EXPECT_EQ(Touches(test.second, test.first), test.touches) << test.name << ", the other way";
  }
}

}  // namespace
}  // namespace isles
