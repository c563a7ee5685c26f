#include <array>

#include "bench/allocation_count.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

struct Host : Component {};

Routine Push(float* speed) {
  for (int frame = 0; frame < 3; ++frame) {
    *speed += 1.0F;
    co_await NextFrame();
  }
}

Routine PushAfter(float seconds, float* speed) {
  co_await Seconds(seconds);
  co_await Push(speed);
}

Routine AwaitEnd(RoutineHandle other, int* ends) {
  co_await other;
  ++*ends;
}

class RoutinePool : public WorldTest {
 protected:
  // A frame of a fight: one routine a target that ends by itself, one stopped midway, and one
  // awaiting another.
  void Fight() {
    for (float& speed : speeds) {
      const RoutineHandle push = host.StartRoutine(Push(&speed));
      host.StartRoutine(AwaitEnd(push, &ends));
      RoutineHandle late = host.StartRoutine(PushAfter(kTestFrameSeconds, &speed));
      RunFrames();
      late.Stop();
    }
    RunFrames(4);
  }

  Host& host = world.AddRoot("host").Add<Host>();
  std::array<float, 8> speeds{};
  int ends = 0;
};

TEST_F(RoutinePool, StartingAndEndingRoutinesAllocatesNothingOnceWarm) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers bring their own allocator, and see every routine frame freed to the heap.
  GTEST_SKIP() << "allocations are not counted under the sanitizers";
#endif
  Fight();
  const long before = bench::AllocationCount();
  for (int round = 0; round < 20; ++round) Fight();
  EXPECT_EQ(bench::AllocationCount() - before, 0);
  EXPECT_EQ(ends, 21 * 8);
}

}  // namespace
}  // namespace isles
