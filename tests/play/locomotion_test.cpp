/*
 * Moves the player with stick and jump button and checks distance, height, animation and water
 * state. Leap measures jumps from wherever the feet are when it is called, and GoTo steers to a
 * point by land or sea. The later tests look at changes of state that happen by another way than
 * walking, such as boarding a boat from the water or dying in it, where something of the old state
 * could stay behind.
 */
#include <algorithm>

#include "content/world/islands.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/collider.hpp"
#include "game/audio/land_type.hpp"
#include "game/audio/music.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/camera/camera_depth_capture.hpp"
#include "game/globals/layers.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/world/all_locations.hpp"
#include "game/world/island_detector.hpp"
#include "play/on_foot_test.hpp"

namespace isles {
namespace {

constexpr Vec3 kOffTheBeach{8.0F, 0.0F, -42.0F};

class LocomotionTest : public OnFootTest {
 protected:
  const std::string& Animation() { return player().animator->state()->name; }

  // Presses jump so many times, each at the top of the last leap, and gives the height gained.
  float Leap(int presses) {
    const float ground = feet().y;
    float top = ground;
    // Gives true while the feet are above the highest point so far, and raises that point. With
    // top at 1.0 and feet at 1.2 it is true and top becomes 1.2; at 1.1 it is false and the next
    // press follows. Tap must already have lifted the player, or the first call would end the
    // loop.
    const auto rises = [&] { return std::exchange(top, std::max(top, feet().y)) < feet().y; };
    for (int press = 0; press < presses; ++press) {
      fingers().Tap("jump");
      while (rises()) game().Step();
    }
    // Lets him come down, so that the next Leap starts from rest.
    game().StepSeconds(2.0F);
    return top - ground;
  }
};

TEST_F(LocomotionTest, RunsAtOneSpeedWhereTheStickPointsAndStopsAtOnce) {
  // The pushes differ in length from 0.05 to more than 4, yet each must cover the same 2.5 in 31
  // frames.
  for (const Vec2& push :
       {Vec2(1.0F, 0.0F), Vec2(-0.05F, 0.0F), Vec2(0.5F, 0.5F), Vec2(-3.0F, -3.0F)}) {
    const Vec3 start = feet();
    const Vec3 heading = Normalized(Vec3(push.x, 0.0F, push.y));
    ASSERT_TRUE(fingers().PushStick(push));
    game().Step(31);
    EXPECT_EQ(Animation(), "Run");
    fingers().ReleaseStick();
    game().StepSeconds(0.5F);
    EXPECT_THAT(Flat(feet() - start), IsNear(heading * 2.5F, 0.15F));
    EXPECT_THAT(player().transform().forward(), IsNear(heading, 0.01F));
    EXPECT_EQ(Animation(), "Idle");
  }
  EXPECT_EQ(player().currentPlayerLandType->selfLandType, LandType::Dirt);
}

TEST_F(LocomotionTest, AStickHeldFullyAheadKeepsTheDirectionBefore) {
  fingers().PushStick({0.5F, 0.0F});
  game().Step(5);
  fingers().PushStick({0.0F, 1.0F});
  // Taken after the second push, so the 2.0 to the right is covered with the stick pointing ahead.
  const Vec3 start = feet();
  game().Step(24);
  EXPECT_THAT(Flat(feet() - start), IsNear(kRight * 2.0F, 0.1F));
}

TEST_F(LocomotionTest, JumpsTwiceButNotThrice) {
  EXPECT_NEAR(Leap(1), 1.6F, 0.2F);
  const float double_jump = Leap(2);
  EXPECT_NEAR(double_jump, 3.2F, 0.3F);
  // The third press must add nothing to the height of two.
  EXPECT_NEAR(Leap(3), double_jump, 0.05F);
  EXPECT_EQ(Animation(), "Idle");
  EXPECT_FALSE(player().basicBehavior->GetTempLockStatus());
}

TEST_F(LocomotionTest, AFallCountsAsTheFirstJump) {
  game().PlacePlayer(feet() + kUp * 6.0F);
  // Eight frames of falling use up the first jump, so of two presses one counts: 1.6, not 3.2,
  // measured from the point in mid-air.
  game().Step(8);
  EXPECT_NEAR(Leap(2), 1.6F, 0.2F);
}

TEST_F(LocomotionTest, SwimsJumpsOnceFromTheWaterAndWadesOutAgain) {
  const Vec3 beach = feet();
  ASSERT_TRUE(GoTo(kOffTheBeach));
  game().StepSeconds(1.0F);
  EXPECT_TRUE(player().InWater);
  EXPECT_NEAR(feet().y, -0.95F, 0.06F);
  EXPECT_EQ(Animation(), "tread_water");
  EXPECT_TRUE(player().moveBehaviour->water_idle->active());

  // Two presses from the water gain the height of one. Back on the beach the same two give 3.2
  // again.
  EXPECT_NEAR(Leap(2), 1.7F, 0.3F);
  EXPECT_TRUE(player().InWater);
  EXPECT_NEAR(feet().y, -0.95F, 0.06F);

  ASSERT_TRUE(GoTo(beach));
  EXPECT_FALSE(player().InWater);
  EXPECT_FALSE(player().moveBehaviour->water_idle->active());
  EXPECT_NEAR(Leap(2), 3.2F, 0.4F);
}

TEST_F(LocomotionTest, SwimsToTheSecondIslandAndIsThereAgainAfterARestart) {
  const Vec3 jungle = The<AllLocations>().spawn_island_2->position();
  // The waypoints lead round by open water, and the last lies 40 short of the island, so he is
  // still swimming at all four.
  for (const Vec3& waypoint : {kOffTheBeach, Vec3(5.0F, 0.0F, -75.0F), Vec3(-70.0F, 0.0F, -70.0F),
                               jungle - kForward * 40.0F}) {
    ASSERT_TRUE(GoTo(waypoint));
    EXPECT_TRUE(player().InWater);
  }
  ASSERT_TRUE(GoTo(jungle));
  EXPECT_TRUE(player().basicBehavior->isGrounded);
  EXPECT_TRUE(The<AllLocations>().island_collider_detectors[1]->isUnlocked);
  EXPECT_EQ(The<BGMusicManager>().current_order(), 1);

  Restart();
  EXPECT_THAT(feet(), IsNear(jungle, 0.5F));
}

TEST_F(LocomotionTest, TurningTowardNoDirectionKeepsTheFacing) {
  MoveBehaviour& move = *player().moveBehaviour;
  move.InstantRotateToDirection(kRight);
  // Neither vector has a horizontal part, so there is no heading to turn to, and the yaw stays at
  // the 90 degrees of kRight.
  for (const Vec3& nowhere : {Vec3(0.0F), kUp}) {
    move.RotateToDirection(nowhere);
    move.InstantRotateToDirection(nowhere);
    game().Step(2);
    EXPECT_NEAR(player().transform().yaw(), 90.0F, 0.01F);
  }
}

TEST_F(LocomotionTest, AJumpThatIsUsedUpDoesNotLeaveTheBoat) {
  const Island& beach = world().Get<Islands>().all.at(0);
  The<BoatSpawner>().SpawnBoat(0, beach.Place("boat_spawn"));
  const BoatController& boat = *The<BoatSpawner>().boats.at(0).boat;
  // A point in the boat's own space, beside the hull and low enough to be in the water.
  game().PlacePlayer(boat.transform().TransformPoint({0.0F, -0.9F, 5.0F}));
  game().StepSeconds(0.5F);
  ASSERT_TRUE(player().InWater);
  // From the water there is one jump; the player boards at the top of it.
  ASSERT_TRUE(fingers().Tap("jump"));
  game().Step(10);
  Press("boat_in");
  ASSERT_TRUE(State().player.aboard);
  // The one jump from the water is spent, so this press must do nothing. Leaving by the button
  // below still works.
  ASSERT_TRUE(fingers().Tap("jump"));
  game().Step(3);
  EXPECT_TRUE(State().player.aboard);

  Press("boat_out");
  EXPECT_FALSE(State().player.aboard);
}

TEST_F(LocomotionTest, TheWaterShadesRoundTheBodyOnlyWhileItSwims) {
  const auto shaded = [this] { return player().depthCapture->Contains(*player().player_body); };
  ASSERT_TRUE(GoTo(kOffTheBeach));
  EXPECT_TRUE(shaded());
  // This blow is fatal, and he comes back on land without wading out. Boarding the boat further
  // down is the second way out of the water that skips the shore.
  player().ChangeCurrentHP(&player(), -1000);
  game().StepSeconds(2.0F);
  ASSERT_FALSE(player().InWater);
  EXPECT_FALSE(shaded());

  const Island& beach = world().Get<Islands>().all.at(0);
  The<BoatSpawner>().SpawnBoat(0, beach.Place("boat_spawn"));
  const BoatController& boat = *The<BoatSpawner>().boats.at(0).boat;
  game().PlacePlayer(boat.transform().TransformPoint({0.0F, -0.9F, 5.0F}));
  game().StepSeconds(0.5F);
  ASSERT_TRUE(shaded());
  Press("boat_in");
  ASSERT_TRUE(State().player.aboard);
  EXPECT_FALSE(shaded());
}

TEST_F(LocomotionTest, OneCaughtInACleftCanAlwaysJump) {
  // Two walls too steep to stand on, meeting below the player high above the beach.
  const Vec3 bottom = feet() + kUp * 20.0F;
  for (const float side : {-1.0F, 1.0F}) {
    Object& wall = world().AddRoot("cleft");
    wall.SetLayer(layers::kGround);
    // The centre of each wall is 0.6 out, and the lean of 15 degrees brings its lower end in by
    // 2.1 * sin 15, about 0.54. With half the thickness added the two almost touch.
    wall.transform().SetPosition(bottom + Vec3(side * 0.6F, 2.0F, 0.0F));
    wall.transform().SetEuler({0.0F, 0.0F, side * -15.0F});
    world().Build([&] { wall.Add<BoxCollider>(Vec3(0.1F, 4.2F, 4.0F)); });
  }
  game().PlacePlayer(bottom + kUp * 1.5F);
  game().StepSeconds(1.0F);
  ASSERT_TRUE(player().characterController->is_wedged()) << testing::PrintToString(feet() - bottom);
  // Repeated because he falls back into the cleft each time: the jump has to be given back there,
  // not just once.
  for (int jump = 0; jump < 3; ++jump) {
    EXPECT_GT(Leap(1), 1.0F) << "jump " << jump;
  }
}

TEST_F(LocomotionTest, TheDeadDoNotJump) {
  const float ground = feet().y;
  player().ChangeCurrentHP(&player(), -1000);
  game().Step(3);
  ASSERT_TRUE(fingers().Tap("jump"));
  float top = feet().y;
  // The highest point is followed through all 150 frames, so a leap that comes late would be seen
  // as well.
  for (int frame = 0; frame < 150; ++frame) {
    game().Step();
    top = std::max(top, feet().y);
  }
  EXPECT_LT(top - ground, 0.3F);
  EXPECT_FALSE(player().basicBehavior->GetTempLockStatus());
}

}  // namespace
}  // namespace isles
