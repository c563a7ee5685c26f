/*
 * Runs tweens frame by frame on a test world and checks their timing, clock, loops and end. A
 * tween works on its target's transform while the world runs, and the handle returned by its maker
 * tells whether it is still running and can kill it.
 */
#include "engine/tween/tween.hpp"

#include "support/world_test.hpp"

namespace isles {
namespace {

class Tweens : public WorldTest {
 protected:
  float x() const { return target.transform().local_position().x; }

  Object& target = world.AddRoot("Target");
};

TEST_F(Tweens, StartFromTheValueAfterTheDelayAndEndExactlyOnTime) {
  int completions = 0;
  const Tween slide =
      tween::LocalX(target, 100.0F, 0.5F).SetDelay(0.25F).SetEase(Ease::kInQuart).OnComplete([&] {
        ++completions;
      });
  RunFrames(10);
  // Moved during the delay, so the tween must start from 20 and not from 0.
  target.transform().SetLocalPosition({20, 7, 0});
  RunFrames(20);
  // After 30 frames, 15 of them delay, the tween is halfway: 0.5 to the fourth power is 1/16 of
  // the 80 units left.
  EXPECT_NEAR(x(), 20.0F + 80.0F / 16.0F, 0.01F);
  RunFrames(14);
  // Delay and duration take 15 + 30 frames, so frame 44 still runs and frame 45 ends it.
  EXPECT_TRUE(slide.running());
  RunFrames(1);
  EXPECT_FALSE(slide.running());
  RunFrames(5);
  EXPECT_EQ(target.transform().local_position(), Vec3(100, 7, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyRealTimeOnesMoveWhileTheGameIsFrozen) {
  world.clock().SetTimeScale(0.0F);
  int passes = 0;
  tween::Scale(target, Vec3(2.0F), 0.1F);
  tween::LocalX(target, 100.0F, 0.5F)
      .SetEase(Ease::kLinear)
      .SetRealTime()
      .SetLoops(Tween::kForever, Tween::Loop::kBackAndForth)
      .OnPassComplete([&] { ++passes; });
  RunSeconds(1.6F);
  // 1.6 seconds are 3.2 passes of 0.5. The fourth runs backwards and has come a fifth of the way
  // from 100, to 80.
  EXPECT_NEAR(x(), 80.0F, 0.01F);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(target.transform().local_scale(), Vec3(1.0F));
}

TEST_F(Tweens, EndWithoutCompletingWhenKilledOrTheirTargetIsDestroyed) {
  const auto fail = [] { ADD_FAILURE(); };
  Object& doomed = world.AddRoot("Doomed");
  const Tween spin = tween::RotateBy(doomed, {0, 0, 720}, 1.0F).OnComplete(fail);
  const Tween slide = tween::LocalX(target, 100.0F, 1.0F).SetEase(Ease::kLinear).OnComplete(fail);
  // An inactive target does not stop its tween: x still reaches 50 by the time of the kill.
  target.SetActive(false);
  RunSeconds(0.5F);
  slide.Kill();
  doomed.Destroy();
  RunSeconds(1.0F);
  EXPECT_NEAR(x(), 50.0F, 0.01F);
  EXPECT_FALSE(spin.running());
}

}  // namespace
}  // namespace isles
