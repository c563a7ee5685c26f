/*
 * Places or walks the player about the three islands and checks what the world does around him:
 * streaming, unlocking, reports, sea damage, conversation range, wind and the mill. StandAt moves
 * him and lets time pass, because the world reacts during the frames that follow and not in the
 * call itself. GoTo makes him travel instead, which tests that the ground can really be walked.
 */
#include "content/world/islands.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/world/ambience.hpp"
#include "game/world/dont_destroy_load_manager.hpp"
#include "game/world/interact_zone.hpp"
#include "game/world/island_detector.hpp"
#include "play/on_foot_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;

constexpr Vec3 kInTheBay{15.0F, 0.0F, -45.0F};

class IslandLifeTest : public OnFootTest {
 protected:
  const Island& island(int order) { return world().Get<Islands>().all.at(order); }
  Vec3 Spawn(int order) { return island(order).Place("spawn").transform().position(); }

  // One flag per island in order, so that a test sees both which island is in and that the others
  // are out.
  std::vector<bool> StreamedIn() {
    return {island(0).streamed->active(), island(1).streamed->active(),
            island(2).streamed->active()};
  }

  void StandAt(const Vec3& position, float seconds = 1.2F) {
    game().PlacePlayer(position);
    game().StepSeconds(seconds);
  }
};

TEST_F(IslandLifeTest, OnlyTheNearestIslandIsStreamedInAndArrivingUnlocksIt) {
  const auto& detectors = The<AllLocations>().island_collider_detectors;
  EXPECT_THAT(StreamedIn(), ElementsAre(true, false, false));

  // At 0.56 of the way the third island is slightly nearer than the first, 44 parts against 56.
  // That is enough to stream it in but not to unlock it.
  const Vec3 halfway = Flat(Lerp(Spawn(0), Spawn(2), 0.56F));
  StandAt(halfway);
  EXPECT_THAT(StreamedIn(), ElementsAre(false, false, true));
  EXPECT_FALSE(detectors[2]->isUnlocked);

  StandAt(Spawn(2));
  EXPECT_THAT(feet(), IsNear(Spawn(2), 0.2F));
  EXPECT_TRUE(detectors[2]->isUnlocked);
  // An unlocked island needs no more detecting, so its detector is switched off.
  EXPECT_FALSE(detectors[2]->object().active());
  EXPECT_FALSE(detectors[1]->isUnlocked);

  // The orders run from 0 to 2, so 3 names no island and the one shown stays. The call with 1
  // takes effect at once, with no frame between, although the player stands on another island.
  DontDestroyLoadManager::instance->ShowIslandPlayerInside(3);
  EXPECT_THAT(StreamedIn(), ElementsAre(false, false, true));
  DontDestroyLoadManager::instance->ShowIslandPlayerInside(1);
  EXPECT_THAT(StreamedIn(), ElementsAre(false, true, false));
}

TEST_F(IslandLifeTest, ThePositionIsReportedEveryTwentySecondsTruncated) {
  // In 44 seconds reports fall due at 20 and 40, hence two. Truncation goes toward zero: -8.9
  // becomes -8, where rounding down would give -9.
  StandAt({-8.9F, 1.0F, -40.9F}, 44.0F);
  const std::vector<DataNode> reports = Events("character_position");
  ASSERT_EQ(reports.size(), 2);
  EXPECT_EQ(reports[1]["x"].As<int>(), -8);
  EXPECT_EQ(reports[1]["z"].As<int>(), -40);
}

TEST_F(IslandLifeTest, ThePathsLeadThroughEveryCamp) {
  // The points are x and z offsets from the centre of the island's places, walked in order. Some
  // recur because the player has to come back from a dead end, as at 18, -15 on the third island.
  const std::array<std::vector<Vec2>, kIslandCount> routes{{
      {{-12, -30}, {-12, -12}, {-32, 3}, {-36, 15}, {-31, 21}, {-14, 20}, {3, 15}, {24, 21}},
      {{-15, -46},
       {-24, -39},
       {-36, -36},
       {-27, -37},
       {-29, -28},
       {-25, -10},
       {-14, -17},
       {22, -17},
       {40, -4},
       {41.5F, 4},
       {33, 17},
       {25, 23},
       {9, 30}},
      {{-2, -26},
       {-9, -19},
       {-37, -11},
       {-9, -18},
       {-2, -15},
       {18, -15},
       {37, -6},
       {18, -15},
       {-2, -14},
       {0, 12},
       {6, 16.5F},
       {12, 23},
       {14, 36}},
  }};
  for (int order = 0; order < kIslandCount; ++order) {
    StandAt(Spawn(order));
    // Empty of enemies, who would stand in the way.
    island(order).streamed->SetActive(false);
    const Vec3 centre = island(order).places->transform().position();
    for (const Vec2& point : routes.at(order)) {
      ASSERT_TRUE(GoTo(centre + Vec3(point.x, 0.0F, point.y), 12.0F)) << "island " << order;
    }
    // Only the height is compared: the walk must end on the level of the last camp.
    EXPECT_NEAR(feet().y, island(order).camps.back().centre->transform().position().y, 0.5F);
  }
}

TEST_F(IslandLifeTest, APlayerCaughtInACleftCanJumpOut) {
  // Both walls turn about this point and lean 12 degrees outward, so they form a V. At a height of
  // 2 the gap is 2 * 2 * tan 12, about 0.85 wide.
  const Vec3 cleft = Spawn(0) + kUp * 2.0F;
  for (const float side : {-1.0F, 1.0F}) {
    Object& wall = world().AddRoot("Wall");
    wall.transform().SetPosition(cleft);
    wall.transform().SetEuler({0.0F, 0.0F, side * -12.0F});
    wall.Add<BoxCollider>(Vec3(1.0F, 4.0F, 4.0F), Vec3(side * 0.5F, 2.0F, 0.0F));
  }
  StandAt(cleft + kUp * 4.0F, 2.0F);
  const float caught = feet().y;
  // He must hang above the bottom, or the jumps would start from a place that is no cleft.
  ASSERT_GT(caught, cleft.y);
  for (int press = 0; press < 2; ++press) {
    fingers().Tap("jump");
    game().StepSeconds(0.4F);
  }
  // A single leap gains about 1.6, so 2.5 is reached only if both presses count.
  EXPECT_GT(feet().y, caught + 2.5F);
}

TEST_F(IslandLifeTest, TheSeaHurtsOnlyAFruitEaterAndOnlyWhileHeIsInIt) {
  StandAt(kInTheBay, 3.0F);
  EXPECT_TRUE(player().InWater);
  EXPECT_EQ(player().CurrentHP(), player().MaxHP());

  auto inventory = PlayerDataManager::ReadData<InventoryData>();
  inventory.Fruit_slot_unique_id = "fruit_0001";
  // The fruit is put straight into the save, and the new start makes the player an eater of it.
  PlayerDataManager::SaveData(inventory);
  StartGame();
  StandAt(kInTheBay, 3.0F);
  EXPECT_LT(player().CurrentHP(), player().MaxHP());

  StandAt(Spawn(0), 0.2F);
  // Health is read after he has left the water. From then on it may rise but must not fall.
  const int hp = player().CurrentHP();
  game().StepSeconds(3.0F);
  EXPECT_FALSE(player().InWater);
  EXPECT_GE(player().CurrentHP(), hp);
}

TEST_F(IslandLifeTest, OneWhoDiedInTheSeaSwimsAndWadesOutAgain) {
  StandAt(kInTheBay);
  // Death takes him out of the sea without wading, so the swimming state has to be undone on this
  // path too. Swimming and wading once more shows that nothing of it stuck.
  player().EntityDeath(nullptr);
  game().StepSeconds(2.0F);
  ASSERT_THAT(feet(), IsNear(Spawn(0), 0.3F));

  ASSERT_TRUE(GoTo({8.0F, 0.0F, -42.0F}));
  EXPECT_TRUE(player().InWater);
  ASSERT_TRUE(GoTo(Spawn(0)));
  EXPECT_FALSE(player().InWater);
  EXPECT_LT(player().moveBehaviour->Gravity, 0.0F);
}

TEST_F(IslandLifeTest, TapsCountOnlyNearSomebodyEvenAfterDyingBesideHim) {
  const InteractZone& zone = The<InteractZone>();
  const Transform& seller = island(0).Place("boat_seller").transform();
  // On the second pass he dies inside the zone and is moved away without walking out of it. The
  // zone must let go of him all the same.
  for (const bool dies : {false, true}) {
    StandAt(seller.position() + seller.forward() * 1.5F);
    EXPECT_TRUE(zone.GetIsCanInteract());
    if (dies) player().EntityDeath(nullptr);
    game().StepSeconds(2.0F);
    StandAt(Spawn(0) - kForward * 5.0F);
    EXPECT_FALSE(zone.GetIsCanInteract());
  }
}

TEST_F(IslandLifeTest, TheWindBlowsAroundThePlayerAndTheMillTurns) {
  const ParticleSystem& gust = *The<WindManager>().wind_particle;
  for (int i = 0; i < 5; ++i) {
    game().StepSeconds(3.1F);
    // The gust is sampled five times. It has to lie 10 to 20 away on both horizontal axes, on
    // either side, and 7 to 10 above the feet.
    const Vec3 offset = gust.transform().position() - feet();
    EXPECT_NEAR(std::abs(offset.x), 15.0F, 5.0F);
    EXPECT_NEAR(offset.y, 8.5F, 1.5F);
    EXPECT_NEAR(std::abs(offset.z), 15.0F, 5.0F);
  }

  const WindmillRoll& mill = The<WindmillRoll>();
  const float roll = mill.windmill_blade->local_euler().z;
  game().StepSeconds(1.0F);
  EXPECT_NEAR(DeltaAngle(roll, mill.windmill_blade->local_euler().z), -5.0F, 0.5F)
      << "a slow mill, five degrees a second";
}

TEST_F(IslandLifeTest, TheViewFromEachSpawnIsWithinTheTriangleBudget) {
  for (int order = 0; order < kIslandCount; ++order) {
    StandAt(Spawn(order));
    // The triangle count is read from the capture just made, after StandAt has given the island
    // time to stream in.
    game().renderer().Capture(world());
    EXPECT_LE(game().renderer().stats().triangles, 70'000) << "island " << order;
  }
}

}  // namespace
}  // namespace isles
