#include "engine/camera/camera_noise.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/camera/virtual_camera_base.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "play/on_foot_test.hpp"

namespace isles {
namespace {

constexpr Vec2 kSky{640.0F, 520.0F};

class OrbitCameraTest : public OnFootTest {
 protected:
  static const Transform& View() { return *GlobalVariables::mainCameraTransform(); }
  MainVirtualCamera& orbit() { return *player().virtual_cameras->main_cam; }

  // The yaw that a drag adds, once the view has settled.
  float TurnBy(const Vec2& from, const Vec2& by, int frames) {
    const float before = View().yaw();
    fingers().Drag(from, from + by, frames);
    game().StepSeconds(1.0F);
    return DeltaAngle(before, View().yaw());
  }

  // Two fingers start 200 pixels apart and end `spread` apart, trembling there for `frames`.
  float Pinch(float spread, int frames) {
    const Vec2 left = kSky - Vec2(100.0F, 0.0F);
    fingers().Down(1, left);
    fingers().Down(2, left + Vec2(200.0F, 0.0F));
    for (int frame = 0; frame < frames; ++frame) {
      game().Step();
      fingers().Move(2, left + Vec2(spread, frame % 2));
    }
    game().Step();
    fingers().Up(1, left);
    fingers().Up(2, left + Vec2(spread, 0.0F));
    game().StepSeconds(1.0F);
    return orbit().body->camera_distance;
  }
};

TEST_F(OrbitCameraTest, ADragTurnsTheViewByItsDurationAndTheStickFollowsTheView) {
  EXPECT_NEAR(TurnBy(kSky, {-40.0F, 0.0F}, 20), -60.0F, 3.5F);
  EXPECT_NEAR(TurnBy(kSky, {500.0F, 0.0F}, 50), 150.0F, 3.5F);

  const Vec3 start = feet();
  fingers().PushStick({0.0F, 0.8F});
  game().Step(30);
  EXPECT_LT(AngleBetween(Flat(feet() - start), kRight), 7.0F);
  EXPECT_NEAR(TurnBy(kSky, {100.0F, 0.0F}, 10), 30.0F, 3.5F) << "a second finger, while running";
}

TEST_F(OrbitCameraTest, AFingerBesideTheStickOrbitsWhateverFingersCameBefore) {
  // Two fingers rest on the sky while the stick is taken, and lift: the stick's finger keeps the
  // highest id, and the next finger takes the lowest.
  fingers().Down(1, kSky);
  fingers().Down(2, kSky + Vec2(50.0F, 0.0F));
  game().Step();
  ASSERT_TRUE(fingers().PushStick({0.0F, 0.0F}));
  game().Step();
  fingers().Up(1, kSky);
  fingers().Up(2, kSky + Vec2(50.0F, 0.0F));
  game().StepSeconds(1.0F);
  EXPECT_NEAR(TurnBy(kSky, {100.0F, 0.0F}, 10), 30.0F, 3.5F);
}

TEST_F(OrbitCameraTest, TheViewTiltsBetweenItsBoundsAndStaysAboveGround) {
  TurnBy(kSky, {0.0F, -300.0F}, 120);
  EXPECT_NEAR(View().euler().x, 60.0F, 0.1F);
  TurnBy({640.0F, 300.0F}, {0.0F, 300.0F}, 120);
  EXPECT_NEAR(View().euler().x, 350.0F, 0.1F);
  Pinch(60.0F, 60);
  EXPECT_GT(View().position().y, 0.4F);
}

TEST_F(OrbitCameraTest, OnlyADragThatBeginsOnEmptyWorldOrbits) {
  const Vec2 jump = fingers().Find("jump")->point;
  EXPECT_EQ(TurnBy(jump, kSky - jump, 20), 0.0F);
  EXPECT_NEAR(TurnBy(kSky, jump - kSky, 20), 60.0F, 3.5F);
}

TEST_F(OrbitCameraTest, ACancelledDragIsOver) {
  fingers().Down(1, kSky);
  game().Step();
  EXPECT_TRUE(DontDestroyGameManager::instance->IsRotatingZone);
  world().Get<Input>().CancelAllTouches();
  game().Step(2);
  EXPECT_FALSE(DontDestroyGameManager::instance->IsRotatingZone);
}

// With two fingers down no touch is routed, as they make a pinch: a drag whose finger lifts then
// must still be over, or the next tap on a screen would reach the world behind it.
TEST_F(OrbitCameraTest, ADragIsOverWhenItsFingerLiftsInAPinch) {
  fingers().Down(0, kSky - Vec2(300.0F, 0.0F));
  fingers().Down(1, kSky + Vec2(300.0F, 0.0F));
  game().Step();
  fingers().Down(2, kSky);
  game().Step();
  fingers().Move(2, kSky + Vec2(40.0F, 0.0F));
  game().Step();
  ASSERT_TRUE(DontDestroyGameManager::instance->IsRotatingZone);
  fingers().Up(0, kSky - Vec2(300.0F, 0.0F));
  game().Step();
  fingers().Up(1, kSky + Vec2(300.0F, 0.0F));
  fingers().Up(2, kSky + Vec2(40.0F, 0.0F));
  game().Step();
  EXPECT_FALSE(DontDestroyGameManager::instance->IsRotatingZone);
}

TEST_F(OrbitCameraTest, APinchZoomsInStepsUpToOneBeyondItsBounds) {
  const float start = orbit().body->camera_distance;
  EXPECT_EQ(Pinch(225.0F, 10), start);
  EXPECT_EQ(Pinch(160.0F, 4), start + 2.0F);
  EXPECT_EQ(Pinch(100.0F, 60), 20.5F);
  EXPECT_EQ(Pinch(300.0F, 60), 2.5F);
  EXPECT_NEAR(glm::length(Flat(View().position() - feet())), 2.45F, 0.1F);
  EXPECT_NEAR(DeltaAngle(0.0F, View().yaw()), 0.0F, 0.01F);
}

TEST_F(OrbitCameraTest, OrbitsOnFromAViewThatLooksSlightlyUp) {
  The<RotateHeadPos>().RotateHead(FromEuler({-5.0F, 300.0F, 0.0F}));
  for (int frame = 0; frame < 30; ++frame) {
    game().Step();
    ASSERT_THAT(View().euler(), IsNear(Vec3(355.0F, 300.0F, View().euler().z), 0.01F));
  }
}

TEST_F(OrbitCameraTest, AShakeFadesEvenlyToNothingAndANewOneReplacesIt) {
  const float& gain = orbit().object().Get<CameraNoise>().amplitude_gain;
  orbit().cameraShake->ShakeCamera(10.0F, 0.3F);
  game().Step(9);
  EXPECT_NEAR(gain, 5.0F, 0.01F);
  orbit().cameraShake->ShakeCamera(2.0F, 0.2F);
  game().Step(6);
  EXPECT_NEAR(gain, 1.0F, 0.01F);
  game().Step(7);
  EXPECT_EQ(gain, 0.0F);

  orbit().cameraShake->ShakeCamera(10.0F, 0.3F);
  game().Step(3);
  orbit().object().SetActive(false);
  game().Step(30);
  orbit().object().SetActive(true);
  game().Step(3);
  EXPECT_NEAR(gain, 10.0F * 12 / 18, 0.01F) << "a camera that was switched off shakes on";
}

// A comfort turn of the target lock holds the orbit, and hands it back as it found it: at the
// turn's angles, with the swing that a drag had given it.
TEST_F(OrbitCameraTest, AComfortTurnEndsEvenAfterManyTurnsAndTheOrbitSwingsOnFromIt) {
  RotateHeadPos& pivot = The<RotateHeadPos>();
  fingers().Drag(kSky, kSky + Vec2(400.0F, 0.0F), 40);
  const float goal = pivot.angleH() + 81.0F;
  pivot.StartRoutine(pivot.SmoothLerpHorizontal(goal, 5.0F));
  pivot.StartRoutine(pivot.SmoothLerpVertical(2.0F));
  ASSERT_TRUE(game().StepUntil([&] { return !pivot.isCameraRotating(); }, 10.0F));
  EXPECT_EQ(pivot.angleH(), goal);
  float swing = 0.0F;
  for (int frame = 0; frame < 30; ++frame) {
    game().Step();
    swing = std::max(swing, pivot.angleH() - goal);
  }
  EXPECT_GT(swing, 2.0F);
  EXPECT_NEAR(pivot.angleH(), goal, 0.5F);

  // Fifty-five turns one way, where a float no longer takes a step of a hundredth of a degree.
  pivot.StartRoutine(pivot.SmoothLerpHorizontal(20'000.0F, 5.0F));
  pivot.StartRoutine(pivot.SmoothLerpVertical(2.0F));
  EXPECT_TRUE(game().StepUntil([&] { return !pivot.isCameraRotating(); }, 10.0F));
  EXPECT_NEAR(TurnBy(kSky, {-40.0F, 0.0F}, 20), -60.0F, 3.5F) << "the orbit is free again";
}

}  // namespace
}  // namespace isles
