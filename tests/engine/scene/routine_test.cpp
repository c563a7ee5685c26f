/*
 * Starts coroutines on a host object and counts how often they get past a wait, to check when
 * waits end and what stops a routine. A count is raised only once a wait is over, so it also shows
 * how far a routine got before it ended. Frames are run by hand, and nothing moves on between
 * those calls.
 */
#include "support/world_test.hpp"

namespace isles {
namespace {

struct Host : Component {};

Routine CountAfterEach(Wait wait, int* count) {
  while (true) {
    co_await wait;
    ++*count;
  }
}

// The token lives in the routine's own frame, so its use count shows whether that frame was freed.
Routine Hold([[maybe_unused]] std::shared_ptr<int> token) { co_await Seconds(100.0F); }

Routine Await(Routine inner, int* count) {
  co_await std::move(inner);
  ++*count;
}

Routine DoThenCount(std::function<void()> action, int* count) {
  co_await NextFrame();
  action();
  ++*count;
  co_await NextFrame();
  ++*count;
}

Routine CountWhen(const bool* ready, int* count) {
  const Until until([ready] { return *ready; });
  co_await until;
  ++*count;
}

class Routines : public WorldTest {
 protected:
  Object& parent = world.AddRoot("parent");
  Host& host = parent.AddChild("host").Add<Host>();
  int count = 0;
};

TEST_F(Routines, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  int real = 0;
  int frames = 0;
  int frame_ends = 0;
  host.StartRoutine(CountAfterEach(Seconds(0.1F), &count));
  host.StartRoutine(CountAfterEach(RealSeconds(0.1F), &real));
  host.StartRoutine(CountAfterEach(NextFrame(), &frames));
  host.StartRoutine(CountAfterEach(EndOfFrame(), &frame_ends));
  RunSeconds(1.0F);
  world.clock().SetTimeScale(0.0F);
  RunSeconds(1.0F);
  // Ten waits of 0.1 fit in a second. At a scale of 0 only the game's seconds stop, while frames
  // go on at 60 a second.
  EXPECT_EQ(count, 10);
  EXPECT_EQ(real, 20);
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(frame_ends, 120);
}

TEST_F(Routines, EndWithTheirObjectsDeactivationAndFreeWhatTheyHold) {
  const auto token = std::make_shared<int>();
  RoutineHandle handle = host.StartRoutine(Await(Hold(token), &count));
  host.SetEnabled(false);
  EXPECT_TRUE(handle.running());

  parent.SetActive(false);
  EXPECT_FALSE(handle.running());
  // Nothing starts on an inactive object, and the token passed in is let go as well, leaving only
  // the test's own hold.
  EXPECT_FALSE(host.StartRoutine(Hold(token)).running());
  EXPECT_EQ(token.use_count(), 1);

  parent.SetActive(true);
  handle.Stop();
  RunFrames(2);
  EXPECT_EQ(count, 0);
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
  RoutineHandle handle;
  // Destroying the parent comes last, since the other endings still need the host.
  const std::vector<std::function<void()>> endings{[&] { handle.Stop(); },
                                                   [&] {
                                                     parent.SetActive(false);
                                                     parent.SetActive(true);
                                                   },
                                                   [&] { parent.Destroy(); }};
  for (const auto& ending : endings) {
    count = 0;
    handle = host.StartRoutine(DoThenCount(ending, &count));
    RunFrames(4);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(Routines, AChainCarriesOnInTheFrameItsInnermostEndsAndIsStoppedWhole) {
  bool ready = false;
  host.StartRoutine(Await(Await(CountWhen(&ready, &count), &count), &count));
  RunFrames(3);
  EXPECT_EQ(count, 0);
  ready = true;
  RunFrames();
  // One from the innermost and one from each of the two awaiting it, all within a single frame.
  EXPECT_EQ(count, 3);

  // Stopping the outer routine must stop the endless inner one too, or it would go on counting.
  host.StartRoutine(Await(CountAfterEach(NextFrame(), &count), &count)).Stop();
  RunFrames(3);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace isles
