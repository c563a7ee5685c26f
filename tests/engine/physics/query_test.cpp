#include <limits>

#include "engine/core/error.hpp"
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
  const Ray ray{{}, kForward * 7.0F};

  const std::optional<Hit> hit = physics.Raycast(ray, kEndless);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &glass) << "past the capsule that it starts in, and the trigger";
  EXPECT_NEAR(hit->distance, 4.0F, 0.01F);
  EXPECT_THAT(hit->normal, IsNear(-kForward, 0.01F));
  EXPECT_EQ(physics.Raycast(ray, 20.0F, {MaskOf(0)})->collider, &wall);
  EXPECT_TRUE(physics.Raycast(ray, 20.0F, {kAllLayers, Triggers::kInclude})->collider->is_trigger);
  EXPECT_FALSE(physics.Raycast(ray, 3.9F));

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
  EXPECT_FALSE(physics.SphereCast({kUp * 3.0F, kUp}, 1.0F, -5.0F));
}

TEST_F(QueryTest, SpheresMeetEveryKindOfShapeTurnedAndScaled) {
  Collider& terrain = AddFlatTerrain();
  auto& log = AddAt({0.0F, 5.0F, 0.0F}).Add<CapsuleCollider>(0.5F, 4.0F);
  log.SetAxis(Axis::kZ);
  log.transform().SetLocal({0.0F, 5.0F, 0.0F}, FromYaw(90.0F), {1.0F, 1.0F, 2.0F});
  const std::vector<Vec3> corners{{}, kRight, kUp, kForward};
  const std::vector<std::uint32_t> faces{0, 1, 2, 0, 2, 3};
  Collider& hull = AddAt({0.0F, 10.0F, 0.0F})
                       .Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, faces), true);
  hull.transform().SetLocalScale(Vec3(4.0F));

  EXPECT_THAT(log.ClosestPointOnBounds({9.0F, 5.0F, 9.0F}), IsNear(Vec3(4.0F, 5.0F, 0.5F), 0.01F));
  EXPECT_NEAR(physics.SphereCast({{10.0F, 5.0F, 0.0F}, -kRight}, 1.0F, 20.0F)->distance, 5.0F,
              0.01F);
  EXPECT_TRUE(physics.CheckSphere({1.0F, 11.0F, 1.0F}, 0.1F)) << "a hull is solid";
  EXPECT_TRUE(physics.CheckSphere({3.3F, 0.27F, 3.6F}, 0.28F));
  EXPECT_FALSE(physics.CheckSphere({3.3F, 0.29F, 3.6F}, 0.28F));
  EXPECT_THAT(physics.OverlapSphere({0.0F, 6.0F, 0.0F}, 7.0F), ElementsAre(&terrain, &log, &hull));
}

TEST_F(QueryTest, AMeshWithMissingCornersIsRefused) {
  const std::vector<Vec3> corners{{}, kRight, kUp};
  for (const std::vector<std::uint32_t>& faces :
       {std::vector<std::uint32_t>{}, {0, 1}, {0, 1, 3}}) {
    EXPECT_THROW(CollisionMesh(corners, faces), LoadError);
  }
}

}  // namespace
}  // namespace isles
