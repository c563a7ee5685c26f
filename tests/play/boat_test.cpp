/*
 * Sails the boats through whole games: buying, boarding, steering, running aground, leaving, and
 * being parted from a boat by travel, death or another spawn. Board finds the boat and notes where
 * its two controls lie on the screen, so it has to run before HoldForward, Steer, SailTo or
 * Travel; StartAboard does this for tests that need no purchase. Two fingers then drive the boat,
 * and the tests compare positions and angles after stretches of game time.
 */
#include "content/world/islands.hpp"
#include "engine/animation/animator.hpp"
#include "engine/camera/camera_placers.hpp"
#include "engine/physics/physics.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/entity/character_controller_script.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/player/player_character.hpp"
#include "game/world/island_detector.hpp"
#include "play/bag_test.hpp"

namespace isles {
namespace {

// Positions in the spawner's list of boats, also passed to SpawnBoat.
constexpr int kDinghy = 0;
constexpr int kSloop = 1;
// Two separate fingers, so that the boat can be driven and steered at the same time.
constexpr int kForwardFinger = 1;
constexpr int kSteeringFinger = 2;

class BoatTest : public BagTest {
 protected:
  PlayerCharacter& player() { return The<PlayerCharacter>(); }
  const Island& island(int order) { return world().Get<Islands>().all.at(order); }

  // Swims out to the boat that lies at the mooring, and boards it.
  void Board(int order) {
    // The boat has to be lying there already, bought or spawned.
    boat = The<BoatSpawner>().boats.at(order).boat;
    ASSERT_TRUE(boat->object().active());
    // The point is in the boat's own space, 5 ahead of it and 0.9 below its origin, so it holds
    // whichever way the mooring faces.
    game().PlacePlayer(boat->transform().TransformPoint({0.0F, -0.9F, 5.0F}));
    Press("boat_in");
    ASSERT_TRUE(State().player.aboard);
    // Read while aboard, when both controls are on the screen, and kept for the rest of the ride.
    forward_ = fingers().Find("boat_move")->point;
    slider_ = fingers().Find("boat_rotate")->area;
  }

  void StartAboard(int order) {
    StartWith(0);
    The<BoatSpawner>().SpawnBoat(order, island(0).Place("boat_spawn"));
    Board(order);
  }

  void HoldForward() { fingers().Down(kForwardFinger, forward_); }
  void LetGoOfForward() { fingers().Up(kForwardFinger, forward_); }
  // -1 is to port.
  void Steer(float side) {
    // A full side lies 0.4 of the slider's width from its centre, just inside the end: on a slider
    // 200 wide centred at 300, -1 touches 220 and 1 touches 380.
    const Vec2 at = slider_.center() + Vec2(side * slider_.size().x * 0.4F, 0.0F);
    // The finger goes down on the first call and stays down; later calls slide it, and a side of 0
    // brings it back to the centre instead of lifting it.
    if (!std::exchange(steering_, true)) fingers().Down(kSteeringFinger, at);
    fingers().Move(kSteeringFinger, at);
  }

  // Gives full rudder towards the goal while the bow is more than 4 degrees off, and none
  // otherwise. It needs the forward finger held, counts 12 units as arrival, and returns false
  // after 60 seconds.
  bool SailTo(const Vec3& goal) {
    return game().StepUntil(
        [&] {
          const Vec3 way = Flat(goal - boat->transform().position());
          const float turn = DeltaAngle(boat->transform().yaw(), YawOf(way));
          Steer(std::abs(turn) > 4.0F ? glm::sign(turn) : 0.0F);
          return glm::length(way) < 12.0F;
        },
        60.0F);
  }

  // How far the boat goes in that time.
  float Travel(float seconds) {
    // Measured straight from start to end, so a curved course counts for less than its length.
    const Vec3 start = boat->transform().position();
    game().StepSeconds(seconds);
    return glm::distance(start, boat->transform().position());
  }

  // Null until Board has run.
  BoatController* boat = nullptr;

 private:
  Vec2 forward_{0.0F};
  Rect slider_;
  bool steering_ = false;
};

TEST_F(BoatTest, ADinghyBoughtForGoldSailsToTheJungleAndLandsThere) {
  StartWith(300);
  Visit("boat_seller");
  Press("boat_shop_item_select", "300");
  Press("buy");
  Board(kDinghy);
  EXPECT_FALSE(State().player.in_water);
  // The controls for moving and fighting on foot, and the one for boarding, have to be gone while
  // the player rides.
  for (const char* ashore : {"move_stick", "normal_attack", "weapon_1", "boat_in"}) {
    EXPECT_FALSE(CanPress(ashore)) << ashore;
  }

  // The last waypoint stops 45 units short of the island's spawn point, and the three seconds with
  // the rudder centred then carry the boat on towards the beach.
  const Vec3 beach = island(1).Place("spawn").transform().position();
  HoldForward();
  for (const Vec3& waypoint :
       {Vec3(15.0F, 0.0F, -85.0F), Vec3(-85.0F, 0.0F, -75.0F), beach - kForward * 45.0F}) {
    ASSERT_TRUE(SailTo(waypoint)) << testing::PrintToString(boat->transform().position());
  }
  Steer(0.0F);
  game().StepSeconds(3.0F);
  LetGoOfForward();

  Press("boat_out");
  game().StepSeconds(1.0F);
  // The player goes the rest of the way on foot, until it stands more than 0.5 up.
  fingers().SteerAlong(beach - State().player.position);
  EXPECT_TRUE(game().StepUntil([this] { return player().transform().position().y > 0.5F; }, 10.0F));
  EXPECT_TRUE(island(1).Place("detector").Get<IslandDetector>().isUnlocked);
  EXPECT_TRUE(CanPress("normal_attack"));
}

TEST_F(BoatTest, ASloopEarnedByAdsGathersSpeedAndCoastsToRest) {
  StartWith(0, kAds);
  // The label counts the ads watched so far. The sloop must still be absent before each of the
  // two, and Board then checks that the second one delivered it.
  for (const char* counter : {"0/2", "1/2"}) {
    EXPECT_FALSE(The<BoatSpawner>().boats[kSloop].boat->object().active());
    Visit("boat_seller");
    Press("boat_shop_item_select", counter);
    Press("buy", counter);
    WatchAd();
  }
  Board(kSloop);
  HoldForward();
  // From rest under a steady acceleration a, the first second covers a / 2.
  EXPECT_NEAR(Travel(1.0F), boat->acc_speed / 2.0F, 0.3F);
  game().StepSeconds(2.0F);
  EXPECT_NEAR(Travel(1.0F), boat->max_speed, 0.1F);
  EXPECT_THAT(State().player.position, IsNear(boat->playerLocation->transform().position(), 0.01F));
  EXPECT_NEAR(DeltaAngle(State().camera_yaw, boat->transform().yaw()), 0.0F, 1.0F);

  LetGoOfForward();
  EXPECT_GT(Travel(4.0F), 5.0F);
  // Exactly zero: the boat has to come to a full stop, not creep on ever more slowly.
  EXPECT_EQ(Travel(1.0F), 0.0F);
}

class BoatTurnTest : public BoatTest, public testing::WithParamInterface<int> {};

// The rudder takes six seconds to bite fully, and as long again to come free after it is let go.
TEST_P(BoatTurnTest, FullRudderSpeedsTheTurnUpOverSixSeconds) {
  StartAboard(GetParam());
  HoldForward();
  const auto turned = [this](float seconds) {
    const float yaw = boat->transform().yaw();
    game().StepSeconds(seconds);
    return DeltaAngle(yaw, boat->transform().yaw());
  };
  Steer(1.0F);
  // The limit grows evenly to 18 degrees a second over six seconds, so it is 3t after t seconds,
  // and the first two seconds turn the boat by 3 * 2 * 2 / 2 = 6 degrees.
  EXPECT_NEAR(turned(2.0F), 6.0F, 1.0F);
  game().StepSeconds(4.0F);
  // Sixty frames at 0.3 degrees each.
  EXPECT_NEAR(turned(1.0F), 60 * 0.3F, 0.5F) << "degrees in a second at the full limit";

  Steer(0.0F);
  // Long enough for the rudder to come free. Had it kept its bite, the next two seconds would turn
  // the boat by up to 36 degrees instead of 6.
  game().StepSeconds(6.0F);
  Steer(1.0F);
  EXPECT_NEAR(turned(2.0F), 6.0F, 1.0F) << "slow again after a straight run";
}

INSTANTIATE_TEST_SUITE_P(BothBoats, BoatTurnTest, testing::Values(kDinghy, kSloop));

TEST_F(BoatTest, TurnsToTheSideItIsSteeredAtAnyMooringAndLeansIntoIt) {
  StartAboard(kDinghy);
  const float zoom = The<ThirdPersonFollow>().camera_distance;
  HoldForward();
  // The boat is a child of the mooring, so turning the mooring sets its local angles apart from
  // its world ones. A turn that mixed the two would go wrong at 88 or 272 though it passed at 0.
  for (const float mooring_yaw : {0.0F, 88.0F, 272.0F}) {
    boat->object().parent()->transform().SetRotation(FromYaw(mooring_yaw));
    for (const float side : {1.0F, -1.0F}) {
      // Each run starts from the same place, so that the distances sailed do not add up.
      boat->transform().SetPosition({0.0F, 0.0F, -100.0F});
      Steer(side);
      // Longer than the six seconds the rudder takes, so the 60 frames that follow are all turned
      // at the full limit.
      game().StepSeconds(6.5F);
      const float yaw = boat->transform().yaw();
      game().Step(60);
      EXPECT_NEAR(DeltaAngle(yaw, boat->transform().yaw()), side * 60 * boat->max_turnSmoothing,
                  0.5F);
      // The lean is on the model inside the boat, and its sign is opposite to the side steered.
      EXPECT_NEAR(DeltaAngle(0.0F, boat->boat_model->transform().local_euler().z), -side * 11.0F,
                  0.3F);
    }
  }
  // Both fingers have been down throughout, which a camera could have taken for a zoom gesture.
  EXPECT_EQ(The<ThirdPersonFollow>().camera_distance, zoom) << "steering is no pinch";
}

TEST_F(BoatTest, UnderWayTheViewSwingsBehindTheRiderSettingOffSlowlyFromFarRound) {
  StartAboard(kSloop);
  RotateHeadPos& pivot = The<RotateHeadPos>();
  const float rider = player().transform().yaw();
  pivot.RotateHead(FromYaw(rider + 170.0F));
  HoldForward();
  // Stops at the first frame that moves the view. Rotations 170 degrees apart are quaternions 85
  // degrees apart, and a twentieth of the straight line between those turns by 3 degrees, which is
  // 6 of yaw; along the arc it would be 8.5.
  ASSERT_TRUE(game().StepUntil([&] { return pivot.transform().yaw() != rider + 170.0F; }, 1.0F));
  // A twentieth of the way along the straight line between the two, not round the arc.
  EXPECT_NEAR(std::abs(DeltaAngle(rider + 170.0F, pivot.transform().yaw())), 6.0F, 0.3F);
  game().StepSeconds(3.0F);
  EXPECT_NEAR(DeltaAngle(rider, pivot.transform().yaw()), 0.0F, 2.0F);
}

TEST_F(BoatTest, EveryShoreStopsASloopAtFullSpeedAndLetsItTurnAway) {
  StartAboard(kSloop);
  HoldForward();
  Transform& hull = boat->transform();
  for (int order = 0; order < kIslandCount; ++order) {
    const Vec3 centre = Flat(island(order).places->transform().position());
    // Twelve courses for each island, each aimed at its centre from 95 units out. The rotation is
    // set first, because the starting point is taken from the new heading.
    for (float bearing = 0.0F; bearing < 360.0F; bearing += 30.0F) {
      SCOPED_TRACE(testing::Message() << "island " << order << " on a course of " << bearing);
      hull.SetRotation(FromYaw(bearing));
      hull.SetPosition(centre - hull.forward() * 95.0F);
      Steer(0.0F);
      game().StepSeconds(8.0F);
      // The hull must neither have climbed the shore nor have land under its middle.
      EXPECT_EQ(hull.position().y, 0.0F);
      EXPECT_FALSE(world().Get<Physics>().Linecast(
          hull.position() + kUp * 0.4F, hull.position() + kDown * 0.3F, {layers::kSceneryMask}));
      const Vec3 aground = hull.position();
      // The rudder, free after the run in, takes six seconds to bite.
      Steer(1.0F);
      // Forward is still held, so the boat gets 8 units clear by turning along or off the shore
      // that stopped it.
      EXPECT_TRUE(
          game().StepUntil([&] { return glm::distance(hull.position(), aground) > 8.0F; }, 20.0F))
          << testing::PrintToString(aground);
    }
  }
}

TEST_F(BoatTest, LeavingUnderWayEndsTheDriveTheSteeringAndTheCamerasHold) {
  StartAboard(kDinghy);
  for (const char* way_out : {"boat_out", "jump"}) {
    HoldForward();
    Steer(1.0F);
    game().StepSeconds(1.5F);
    Press(way_out);
    EXPECT_FALSE(State().player.aboard);
    // The forward finger is still down here, so it is leaving that stops the boat, not letting go.
    EXPECT_EQ(Travel(1.0F), 0.0F);
    EXPECT_FALSE(player().basicBehavior->IsMoving());
    EXPECT_FALSE(The<RotateHeadPos>().isRotatingByButton);
    EXPECT_THAT(player().transform().up(), IsNear(kUp, 0.001F));
    EXPECT_THAT(State().player.position, IsNear(boat->playerLocation->transform().position(), 0.2F))
        << "standing on the deck";
    LetGoOfForward();

    Press("boat_in");
    // The second that Travel let pass is not enough to board again; another 1.5 seconds are.
    EXPECT_FALSE(State().player.aboard) << "too soon";
    game().StepSeconds(1.5F);
    Press("boat_in");
    ASSERT_TRUE(State().player.aboard);
  }
}

// The bag can be opened aboard, and a weapon equipped there replaces the one that is drawn.
TEST_F(BoatTest, LeavingGivesTheRiderTheMovesOfTheWeaponThatItHoldsNow) {
  // The first sword is equipped and drawn before boarding, so moves remembered from then would be
  // those of the wrong sword.
  StartOwning(0, {"sword_0001", "sword_0002"});
  Press("weapon_2");
  The<BoatSpawner>().SpawnBoat(kDinghy, island(0).Place("boat_spawn"));
  Board(kDinghy);
  Press("character");
  Equip("sword_0002");
  Press("close");
  Press("boat_out");
  // The rider lands with nothing drawn, so the animator has to be back on the player's own
  // controller.
  EXPECT_EQ(State().player.weapon, std::nullopt);
  EXPECT_EQ(player().animator->controller(), &player().animatorController->GetAnimatorController());
}

TEST_F(BoatTest, ATapOnTheHelmBoardsAndLeaves) {
  StartAboard(kSloop);
  // The first tap leaves the boat and the second boards it again.
  for (const bool aboard : {false, true}) {
    // Outlasts the time after leaving in which boarding is refused.
    game().StepSeconds(3.5F);
    // Kept in a variable because the iterator that find returns must not outlive the list.
    const auto entities = State().entities;
    fingers().TapAt(
        std::ranges::find(entities, "sloop", &app::GameState::Entity::id)->screen.value());
    EXPECT_EQ(State().player.aboard, aboard);
  }
}

TEST_F(BoatTest, NoRiderAndNoButtonStaysWithABoatThatIsPutAway) {
  StartAboard(kDinghy);
  // Spawning the sloop puts the dinghy away from under its rider, who is left swimming.
  The<BoatSpawner>().SpawnBoat(kSloop, island(1).Place("boat_spawn"));
  game().StepSeconds(2.0F);
  EXPECT_FALSE(boat->object().active());
  EXPECT_TRUE(State().player.in_water);
  EXPECT_TRUE(CanPress("move_stick"));
  EXPECT_FALSE(CanPress("boat_in"));
}

TEST_F(BoatTest, TravellingByTheChartLeavesTheBoatAtRest) {
  StartAboard(kDinghy);
  HoldForward();
  Press("map");
  Press("map_island_select", "Pirate Starter");
  Press("map_travel");
  // The forward finger was never lifted, yet the boat must not sail off without its rider.
  EXPECT_EQ(Travel(1.0F), 0.0F);
  EXPECT_THAT(State().player.position,
              IsNear(island(0).Place("spawn").transform().position(), 0.5F));
  EXPECT_TRUE(CanPress("move_stick"));
}

TEST_F(BoatTest, APlayerWhoDiesAboardIsRevivedAshore) {
  StartAboard(kDinghy);
  // Far more than the player's HP, so it dies at once; the three seconds leave time for the
  // revival.
  player().ChangeCurrentHP(&player(), -1000);
  game().StepSeconds(3.0F);
  EXPECT_THAT(State().player.position,
              IsNear(island(0).Place("spawn").transform().position(), 0.5F));
  EXPECT_FALSE(CanPress("boat_in"));
}

}  // namespace
}  // namespace isles
