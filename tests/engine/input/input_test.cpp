/*
 * Posts raw finger events and checks the touches that each frame then reports, with their ids and
 * phases.
 */
#include "engine/input/input.hpp"

#include "support/world_test.hpp"

namespace isles {
namespace {

using Kind = FingerEvent::Kind;
using enum TouchPhase;
using Seen = std::vector<std::pair<int, TouchPhase>>;

class Touches : public WorldTest {
 protected:
  Seen NextFrame() {
    RunFrames();
    Seen seen;
    for (const Touch& touch : input.touches()) seen.emplace_back(touch.id, touch.phase);
    return seen;
  }

  Input& input = world.Get<Input>();
};

TEST_F(Touches, TakeTheLowestFreeIdAndAreListedById) {
  // Ids follow the order of arrival and not the finger's own number: 70 gets 0 and 50 gets 1.
  input.Post({70, Kind::kDown});
  input.Post({50, Kind::kDown});
  EXPECT_EQ(NextFrame(), (Seen{{0, kBegan}, {1, kBegan}}));
  input.Post({70, Kind::kUp});
  input.Post({50, Kind::kMove, {3, 4}});
  EXPECT_EQ(NextFrame(), (Seen{{0, kEnded}, {1, kMoved}}));
  EXPECT_EQ(input.touches()[1].delta, Vec2(3, 4));
  input.Post({90, Kind::kDown});
  // Finger 12 never went down, so its release changes nothing, while 90 takes the id that 70 gave
  // back.
  input.Post({12, Kind::kUp});
  EXPECT_EQ(NextFrame(), (Seen{{0, kBegan}, {1, kStationary}}));
  input.CancelAllTouches();
  EXPECT_EQ(NextFrame(), (Seen{{0, kCancelled}, {1, kCancelled}}));
  EXPECT_EQ(NextFrame(), Seen{});
}

TEST_F(Touches, QuickerThanAFrameAreStillSeenStepByStep) {
  // All four events wait before the first frame, and each frame may use up only one, or the tap
  // would vanish.
  for (const Kind kind : {Kind::kDown, Kind::kUp, Kind::kDown, Kind::kUp}) input.Post({1, kind});
  for (const TouchPhase phase : {kBegan, kEnded, kBegan, kEnded}) {
    EXPECT_EQ(NextFrame(), (Seen{{0, phase}}));
  }
}

}  // namespace
}  // namespace isles
