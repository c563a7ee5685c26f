/*
 * Checks the ray, sphere and shape queries of the physics world against scenes with known answers.
 * The simple tests compare distances worked out from the boxes' faces, while the large one sweeps
 * random capsules and balls over a warped terrain and compares Sweep with a slow search built on
 * DeepestOverlap. That search is the reference, so the two must agree on whether there is a hit,
 * on how far away it is and on which way it faces. Queries are made right after colliders move,
 * without running a frame.
 */
#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/error.hpp"
#include "engine/core/random.hpp"
#include "support/physics_test.hpp"

namespace isles {
namespace {

using QueryTest = PhysicsTest;
using testing::ElementsAre;

constexpr float kEndless = std::numeric_limits<float>::infinity();

TEST_F(QueryTest, ARayFindsTheNearestThatItsFilterAcceptsWhereItIsNow) {
  Collider& wall = AddBox({0.0F, 0.0F, 10.0F}, Vec3(2.0F));
  Collider& glass = AddBox({0.0F, 0.0F, 5.0F}, Vec3(2.0F));
  glass.object().SetLayer(1);
  world.Build([&] { AddBox({0.0F, 0.0F, 3.0F}, Vec3(1.0F)).is_trigger = true; });
  AddAt({}).Add<CapsuleCollider>();
  // The direction is seven long on purpose: distances must still come out in metres, not in
  // multiples of its length.
  const Ray ray{{}, kForward * 7.0F};

  const std::optional<Hit> hit = physics.Raycast(ray, kEndless);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &glass) << "past the capsule that it starts in, and the trigger";
  // The glass is 2 m deep around z = 5, so its near face is at 4. That is also why a ray of 3.9
  // finds nothing further down.
  EXPECT_NEAR(hit->distance, 4.0F, 0.01F);
  EXPECT_THAT(hit->normal, IsNear(-kForward, 0.01F));
  EXPECT_EQ(physics.Raycast(ray, 20.0F, {MaskOf(0)})->collider, &wall);
  // The trigger's near face is at z = 2.5, ahead of the glass, so it wins as soon as triggers are
  // included.
  EXPECT_TRUE(physics.Raycast(ray, 20.0F, {kAllLayers, Triggers::kInclude})->collider->is_trigger);
  EXPECT_FALSE(physics.Raycast(ray, 3.9F));

  // No frame runs between the move and the ray, so the query has to see the new place at once; the
  // same goes for the disabled wall.
  glass.transform().Translate(kRight * 5.0F);
  EXPECT_EQ(physics.Raycast(ray, 20.0F)->collider, &wall);
  wall.SetEnabled(false);
  EXPECT_FALSE(physics.Raycast(ray, 20.0F));
}

TEST_F(QueryTest, ACastWithNoDirectionOrLengthHitsNothing) {
  AddBox({}, Vec3(2.0F));
  EXPECT_FALSE(physics.Raycast({kUp, Vec3(0.0F)}, 5.0F));
  EXPECT_FALSE(physics.Linecast(kUp, kUp));
  EXPECT_FALSE(physics.SphereCast({kUp, kDown}, 1.0F, 0.0F));
  // The sphere is above the box and points away from it. A length of -5 taken as a move backwards
  // would reach the box, so this shows that it is not.
  EXPECT_FALSE(physics.SphereCast({kUp * 3.0F, kUp}, 1.0F, -5.0F));
}

TEST_F(QueryTest, SpheresMeetEveryKindOfShapeTurnedAndScaled) {
  Collider& terrain = AddFlatTerrain();
  auto& log = AddAt({0.0F, 5.0F, 0.0F}).Add<CapsuleCollider>(0.5F, 4.0F);
  log.SetAxis(Axis::kZ);
  // The turn lays the capsule's long axis along x, and the scale of 2 on its own z doubles its
  // overall length from 4 to 8. It therefore ends at x = 4, and a ball of radius 1 coming from x =
  // 10 stops after 5.
  log.transform().SetLocal({0.0F, 5.0F, 0.0F}, FromYaw(90.0F), {1.0F, 1.0F, 2.0F});
  const std::vector<Vec3> corners{{}, kRight, kUp, kForward};
  // Just two triangles are listed, but the mesh is convex, so the solid is the whole tetrahedron
  // round the four corners.
  const std::vector<std::uint32_t> faces{0, 1, 2, 0, 2, 3};
  Collider& hull = AddAt({0.0F, 10.0F, 0.0F})
                       .Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, faces), true);
  hull.transform().SetLocalScale(Vec3(4.0F));

  EXPECT_THAT(log.ClosestPointOnBounds({9.0F, 5.0F, 9.0F}), IsNear(Vec3(4.0F, 5.0F, 0.5F), 0.01F));
  EXPECT_NEAR(physics.SphereCast({{10.0F, 5.0F, 0.0F}, -kRight}, 1.0F, 20.0F)->distance, 5.0F,
              0.01F);
  // Scaled by 4, the slanted face satisfies x + y + z = 4 from the hull's origin. This centre sums
  // to 3, about 0.58 inside that face, so a ball of 0.1 touches no surface.
  EXPECT_TRUE(physics.CheckSphere({1.0F, 11.0F, 1.0F}, 0.1F)) << "a hull is solid";
  EXPECT_TRUE(physics.CheckSphere({3.3F, 0.27F, 3.6F}, 0.28F));
  EXPECT_FALSE(physics.CheckSphere({3.3F, 0.29F, 3.6F}, 0.28F));
  // The ball spans y from -1 to 13 and so reaches all three; the match also fixes their order,
  // which is the order they were added in.
  EXPECT_THAT(physics.OverlapSphere({0.0F, 6.0F, 0.0F}, 7.0F), ElementsAre(&terrain, &log, &hull));
}

// Steps along the motion and then halves the step round the first place where Bullet finds the
// shape touching something: the share of the motion, or nothing.
std::optional<float> FirstTouch(Physics& physics, Shape shape, const Vec3& motion) {
  // The longest motion used below is about 10.8 m, so a step is at most 2.7 cm, and a graze
  // shorter than a step can be passed over.
  constexpr int kSteps = 400;
  constexpr int kHalvings = 20;
  const Vec3 start = shape.position;
  const auto touches_at = [&](float share) {
    shape.position = start + motion * share;
    return physics.DeepestOverlap(shape).has_value();
  };
  // Starts at step 1 because the caller has already ruled out an overlap at the start. The place
  // before the first touching step is thus known to be clear.
  for (int step = 1; step <= kSteps; ++step) {
    float touching = static_cast<float>(step) / kSteps;
    if (!touches_at(touching)) continue;
    float clear = static_cast<float>(step - 1) / kSteps;
    for (int i = 0; i < kHalvings; ++i) {
      // The conditional picks the variable to overwrite, so `clear` stays free of contact and
      // `touching` stays in contact while the gap between them halves.
      const float middle = (clear + touching) * 0.5F;
      (touches_at(middle) ? touching : clear) = middle;
    }
    return touching;
  }
  return std::nullopt;
}

TEST_F(QueryTest, ACapsuleOrBallSweptOverAMeshStopsWhereItFirstTouches) {
  Collider& terrain = AddTerrain([](float x, float z) { return std::sin(x) * std::cos(0.7F * z); });
  terrain.transform().SetLocal({1.0F, 0.5F, -2.0F}, FromEuler({12.0F, 30.0F, 0.0F}),
                               {1.4F, 0.8F, 1.1F});
  Random random(11);
  int hits = 0;
  constexpr int kSweeps = 300;
  for (int i = 0; i < kSweeps; ++i) {
    // Even rounds give capsules, odd rounds give balls by setting the length to zero.
    Shape shape{{.radius = random.Range(0.05F, 1.0F),
                 .length = i % 2 == 0 ? random.Range(0.0F, 2.0F) : 0.0F},
                {random.Range(-8.0F, 8.0F), random.Range(1.0F, 5.0F), random.Range(-8.0F, 8.0F)},
                FromEuler(random.InsideUnitSphere() * 180.0F)};
    // A shape that already overlaps has no first touch to compare, so the round is skipped.
    if (physics.DeepestOverlap(shape)) continue;
    const Vec3 motion = (random.OnUnitSphere() + kDown * 0.8F) * random.Range(1.0F, 6.0F);
    const std::string sweep = fmt::format("sweep {}", i);
    const std::optional<Hit> hit = physics.Sweep(shape, motion);
    const std::optional<float> expected = FirstTouch(physics, shape, motion);
    ASSERT_EQ(hit.has_value(), expected.has_value()) << sweep;
    if (!hit) continue;
    ++hits;
    EXPECT_EQ(hit->collider, &terrain);
    EXPECT_NEAR(hit->distance, *expected * glm::length(motion), 0.002F) << sweep;

    // The point lies on the capsule where the sweep stops it, and Bullet's contact just beyond
    // faces the same way as the hit.
    shape.position += Normalized(motion) * hit->distance;
    const Vec3 half = shape.rotation * kUp * (shape.form.length * 0.5F);
    const Vec3 along = 2.0F * half;
    // For a ball `along` is zero; the small floor under the division turns 0 / 0 into a share of
    // 0, and the distance is then measured from the centre.
    const float share = Clamp01(glm::dot(hit->point - (shape.position - half), along) /
                                std::max(glm::dot(along, along), 1e-9F));
    EXPECT_NEAR(glm::distance(hit->point, shape.position - half + along * share), shape.form.radius,
                0.005F)
        << sweep;
    // At the hit the shape barely touches, so it is pushed 2 mm further for DeepestOverlap to have
    // a contact to report.
    shape.position += Normalized(motion) * 0.002F;
    const std::optional<Hit> contact = physics.DeepestOverlap(shape);
    ASSERT_TRUE(contact) << sweep;
    EXPECT_GT(glm::dot(hit->normal, contact->normal), 0.99F) << sweep;
    EXPECT_LT(glm::dot(hit->normal, motion), 0.0F) << sweep;
  }
  // Guards against a run in which nearly all sweeps are skipped or miss: more than 75 of the 300
  // must hit.
  EXPECT_GT(hits, kSweeps / 4);
}

TEST_F(QueryTest, AMeshWithMissingCornersIsRefused) {
  const std::vector<Vec3> corners{{}, kRight, kUp};
  // No faces at all, a count that is not a multiple of three, and an index of 3 where the corners
  // end at 2.
  for (const std::vector<std::uint32_t>& faces :
       {std::vector<std::uint32_t>{}, {0, 1}, {0, 1, 3}}) {
    EXPECT_THROW(CollisionMesh(corners, faces), LoadError);
  }
}

}  // namespace
}  // namespace isles
