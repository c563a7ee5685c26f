/*
 * Bakes a navigation mesh over rolling ground with a wall, a tower and a shore, then checks paths
 * and the agents that walk them. The fixture collects the colliders and bakes once, before a test
 * adds agents; each frame then moves the agents over the mesh. Since `HeightAt` also shapes the
 * terrain, it tells the tests where the true ground is.
 */
#include "engine/navigation/navigation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_agent.hpp"
#include "support/physics_test.hpp"

namespace isles {
namespace {

// Rolling ground that falls into the sea beyond z = 14.
float HeightAt(float x, float z) {
  return 1.0F + 0.5F * std::sin(x * 0.5F) - std::max(z - 14.0F, 0.0F) * 0.6F;
}

// That ground with a wall across its middle, and a tower that cannot be climbed.
class NavigationTest : public PhysicsTest {
 protected:
  NavigationTest() {
    NavGeometry geometry;
    geometry.AddCollider(AddTerrain(HeightAt));
    // The wall covers x from -5 to 5 and z from -0.5 to 0.5, and can be walked round at both ends.
    geometry.AddCollider(AddBox({}, {10.0F, 8.0F, 1.0F}));
    geometry.AddCollider(AddBox({-12.0F, 0.0F, -12.0F}, {6.0F, 16.0F, 6.0F}));
    // Ground below 0 is left out of the mesh. At x = 0 the slope gets there at z = 14 + 1 / 0.6,
    // about 15.7.
    navigation.Bake(std::move(geometry), {.min_height = 0.0F});
  }

  NavAgent& AddAgent(float x, float z) { return AddAt({x, 2.0F, z}).Add<NavAgent>(); }
  static Vec3 OnGround(float x, float z) { return {x, HeightAt(x, z), z}; }

  Navigation& navigation = world.Get<Navigation>();
};

TEST_F(NavigationTest, APathIsCompletePartialOrInvalid) {
  NavAgent& agent = AddAgent(0.0F, -5.0F);
  EXPECT_EQ(agent.CalculatePath(OnGround(0.0F, 5.0F)), PathStatus::kComplete);
  EXPECT_EQ(agent.CalculatePath(OnGround(0.0F, 5.0F) + kUp * 3.0F), PathStatus::kComplete);
  // This is the top of the tower, which has mesh but no way up, so the path can only end near it.
  EXPECT_EQ(agent.CalculatePath({-12.0F, 8.0F, -12.0F}), PathStatus::kPartial);
  // The ground here is at 1 - 5.5 * 0.6 = -2.3.
  EXPECT_EQ(agent.CalculatePath(OnGround(0.0F, 19.5F)), PathStatus::kInvalid) << "under the sea";
  EXPECT_FALSE(agent.SetDestination({300.0F, 0.0F, 0.0F}));
  EXPECT_FALSE(navigation.SamplePosition({300.0F, 0.0F, 0.0F}, 5.0F));
  EXPECT_THAT(*navigation.SamplePosition({8.0F, 2.0F, 8.0F}, 3.0F),
              IsNear(OnGround(8.0F, 8.0F), 0.8F));

  NavAgent& castaway = AddAgent(300.0F, 0.0F);
  EXPECT_FALSE(castaway.is_on_mesh());
  EXPECT_EQ(castaway.CalculatePath(OnGround(0.0F, 5.0F)), PathStatus::kInvalid);
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallOnTheTrueGroundAndStopsShort) {
  NavAgent& agent = AddAgent(1.0F, -5.0F);
  agent.stopping_distance = 1.0F;
  agent.base_offset = 0.25F;
  ASSERT_TRUE(agent.SetDestination(OnGround(1.0F, 5.0F)));
  // The straight line is 10 m, but round the wall's end at x = 5 it is at least 6.02 + 1 + 6.02 =
  // 13.04.
  EXPECT_GT(agent.remaining_distance(), 12.5F);
  for (int frame = 0; frame < 330; ++frame) {
    RunFrames();
    const Vec3 at = agent.transform().position();
    ASSERT_NEAR(at.y, HeightAt(at.x, at.z) + 0.25F, 0.03F);
    // The wall's outline, widened by 0.2 m, is out of bounds for the agent's centre.
    ASSERT_FALSE(std::abs(at.x) < 5.2F && std::abs(at.z) < 0.7F);
  }
  // It stops just inside the stopping distance of 1, not at the goal.
  EXPECT_NEAR(agent.remaining_distance(), 0.95F, 0.05F);
  EXPECT_EQ(agent.velocity(), Vec3(0.0F));
  const Vec3 to_goal = Flat(OnGround(1.0F, 5.0F) - agent.transform().position());
  EXPECT_LT(AngleBetween(agent.transform().forward(), to_goal), 5.0F);
}

TEST_F(NavigationTest, AgentsPassEachOtherHeadOnAndPartWhenStacked) {
  NavAgent& east = AddAgent(-6.0F, 8.0F);
  NavAgent& west = AddAgent(6.0F, 8.0F);
  NavAgent& under = AddAgent(10.0F, -10.0F);
  // Both stand on the same spot, so there is no direction between them to push along, and they
  // must part all the same.
  NavAgent& over = AddAgent(10.0F, -10.0F);
  const auto gap = [](const NavAgent& a, const NavAgent& b) {
    return glm::distance(a.transform().position(), b.transform().position());
  };
  east.SetDestination(OnGround(6.0F, 8.0F));
  west.SetDestination(OnGround(-6.0F, 8.0F));
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    ASSERT_GT(gap(east, west), 0.8F);
  }
  EXPECT_THAT(east.transform().position(), IsNear(OnGround(6.0F, 8.0F), 0.1F));
  EXPECT_THAT(west.transform().position(), IsNear(OnGround(-6.0F, 8.0F), 0.1F));
  EXPECT_GT(gap(under, over), 0.85F);
}

TEST_F(NavigationTest, OnlyAnEnabledAgentHoldsItsObjectToTheMesh) {
  NavAgent& agent = AddAgent(0.0F, -1.5F);
  // This would put it at z = -0.1, inside the wall.
  agent.transform().Translate(kForward * 1.4F);
  RunFrames();
  EXPECT_LT(agent.transform().position().z, -0.5F) << "a push ends at the wall";

  agent.SetDestination(OnGround(0.0F, -9.0F));
  agent.SetEnabled(false);
  agent.transform().SetPosition({9.0F, 4.0F, 9.0F});
  RunFrames(10);
  EXPECT_FALSE(agent.is_on_mesh());
  EXPECT_EQ(agent.transform().position(), Vec3(9.0F, 4.0F, 9.0F));

  agent.SetEnabled(true);
  RunFrames(10);
  // It drops to the ground where it was put. Had the destination from before the disabling
  // survived, ten frames of walking would have taken it further off than 0.05.
  EXPECT_THAT(agent.transform().position(), IsNear(OnGround(9.0F, 9.0F), 0.05F));
}

}  // namespace
}  // namespace isles
