/*
 * Drives a CharacterMover through small built scenes and checks where its feet end up. A scene is
 * made of terrain and boxes, then Walk feeds the mover one short move per frame, or a test calls
 * Move itself, and the final position is compared with one worked out from the geometry. A mover
 * that meets an upright face comes to rest with its feet 0.35 m short of it, and many of the
 * expected numbers follow from that.
 */
#include "engine/physics/character_mover.hpp"

#include <algorithm>
#include <cmath>

#include "support/physics_test.hpp"

namespace isles {
namespace {

class MoverTest : public PhysicsTest {
 protected:
  // As a character does: pressed lightly to the ground. Returns the frames spent off it.
  int Walk(const Vec3& velocity, float seconds) {
    // Sixty frames make a second. The steady 2.25 m/s downward is what keeps the mover in contact,
    // so a frame that ends ungrounded counts as lost footing even if the height looks right.
    int airborne = 0;
    for (int frame = ToInt(seconds * 60.0F); frame > 0; --frame) {
      mover.Move((velocity + kDown * 2.25F) * kTestFrameSeconds);
      if (!mover.is_grounded()) ++airborne;
    }
    return airborne;
  }

  Vec3 feet() const { return mover.transform().position(); }

  CharacterMover& mover = AddAt({0.2F, 0.0F, 0.0F}).Add<CharacterMover>();
};

TEST_F(MoverTest, ClimbsAStepUpToItsLimitAtAnyPace) {
  AddFlatTerrain();
  Collider& step = AddBox({}, {30.0F, 2.0F, 30.0F});
  for (const float height : {0.1F, 0.25F, 0.33F, 0.45F, 0.7F}) {
    for (const float pace : {1.0F, 6.0F, 30.0F}) {
      SCOPED_TRACE(testing::Message() << height << " m at " << pace << " m/s");
      // The box is 2 m tall and 30 m deep, so its top lies at exactly `height` and its near face
      // at z = 2. A step too high to climb therefore stops the feet at 2 - 0.35 = 1.65.
      step.transform().SetPosition({0.0F, height - 1.0F, 17.0F});
      mover.transform().SetPosition({});
      // Time is divided by pace, so each walk covers 5 m: 300 frames of about 1.7 cm at 1 m/s, but
      // 10 frames of half a metre at 30 m/s.
      Walk(kForward * pace, 5.0F / pace);
      const bool climbs = height < mover.step_offset;
      EXPECT_NEAR(feet().y, climbs ? height : 0.0F, 0.02F);
      EXPECT_NEAR(feet().z, climbs ? 5.0F : 1.65F, climbs ? 0.5F : 0.05F);
    }
  }
}

TEST_F(MoverTest, KeepsItsPaceAndItsFootingUpAndDownASlopeAndDoesNotSlip) {
  // Level up to z = 2, then rising 0.84 per metre, about 40 degrees. Two seconds at 6 m/s must
  // still cover 12 m along z, where the ground is 10 * 0.84 = 8.4 high.
  AddTerrain([](float /*x*/, float z) { return std::max(z - 2.0F, 0.0F) * 0.84F; });
  EXPECT_EQ(Walk(kForward * 6.0F, 2.0F), 0);
  EXPECT_THAT(feet(), IsNear(Vec3(0.2F, 8.5F, 12.0F), 0.2F));

  const Vec3 resting = feet();
  Walk({}, 3.0F);
  EXPECT_THAT(feet(), IsNear(resting, 0.005F));
  EXPECT_EQ(Walk(-kForward * 6.0F, 2.0F), 0);
  EXPECT_THAT(feet(), IsNear(Vec3(0.2F, 0.0F, 0.0F), 0.2F));
}

TEST_F(MoverTest, CannotClimbACliffAndSlidesOffIt) {
  // A rise of 1.8 per metre is about 61 degrees, too steep to stand on. At z = 4 the ground is 3.6
  // high, so the second half starts 0.4 above the face and has only the downward press to bring it
  // to the foot.
  AddTerrain([](float /*x*/, float z) { return std::max(z - 2.0F, 0.0F) * 1.8F; });
  Walk(kForward * 6.0F, 2.0F);
  EXPECT_LT(feet().y, 0.1F);

  mover.transform().SetPosition({0.0F, 4.0F, 4.0F});
  Walk({}, 4.0F);
  EXPECT_LT(feet().y, 0.1F);
}

TEST_F(MoverTest, SlidesAlongAWallAndStopsInACorner) {
  AddBox({0.0F, -1.0F, 0.0F}, {200.0F, 2.0F, 200.0F});
  AddBox({0.0F, 2.0F, 3.0F}, {40.0F, 4.0F, 2.0F});
  AddBox({11.0F, 2.0F, 0.0F}, {2.0F, 4.0F, 40.0F});
  // The walls' near faces are at z = 2 and x = 10. The first walk loses its z motion at 1.65 but
  // keeps all of x, 0.2 + 4 * 2 = 8.2; the second runs into the other wall at 9.65.
  Walk({4.0F, 0.0F, 4.0F}, 2.0F);
  EXPECT_THAT(feet(), IsNear(Vec3(8.2F, 0.0F, 1.65F), 0.06F));
  Walk({4.0F, 0.0F, 4.0F}, 2.0F);
  EXPECT_THAT(feet(), IsNear(Vec3(9.65F, 0.0F, 1.65F), 0.06F));
}

TEST_F(MoverTest, LeavesWhatItStartsIn) {
  AddFlatTerrain();
  AddBox({10.0F, 2.0F, 0.0F}, Vec3(4.0F));
  AddAt({-10.0F, 0.0F, 0.0F}).Add<CharacterMover>();
  // In turn: sunk 0.7 into the ground, 0.3 inside a box whose face is at x = 8, and 0.2 from the
  // centre of another mover at x = -10, which must end two radii of 0.35 away.
  const std::pair<Vec3, Vec3> cases[] = {{{0.3F, -0.7F, 0.4F}, {0.3F, 0.0F, 0.4F}},
                                         {{8.3F, 0.0F, 0.0F}, {7.65F, 0.0F, 0.0F}},
                                         {{-9.8F, 0.0F, 0.0F}, {-9.3F, 0.0F, 0.0F}}};
  for (const auto& [start, freed] : cases) {
    mover.transform().SetPosition(start);
    Walk({}, 0.1F);
    EXPECT_THAT(feet(), IsNear(freed, 0.05F));
  }
}

TEST_F(MoverTest, NeverPassesThroughRoughGroundAtFiftyMetresASecond) {
  AddTerrain([](float x, float z) { return 2.0F * std::sin(x * 0.7F) * std::cos(z * 0.5F); });
  Random& random = world.random();
  mover.transform().SetPosition({0.0F, 5.0F, 0.0F});
  for (int move = 0; move < 5000; ++move) {
    // The pull grows by 0.05 per metre from the origin, so it matches a heading of length one at
    // 20 m and keeps the random walk from drifting off the terrain.
    const Vec3 homeward = -Flat(feet()) * 0.05F;
    const Vec3 heading{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 0.3F),
                       random.Range(-1.0F, 1.0F)};
    const float seconds = move % 10 == 0 ? kMaxFrameSeconds : kTestFrameSeconds;
    mover.Move(Normalized(heading + homeward) * 50.0F * seconds);
    // A mover that had sunk through the surface would have no ground beneath it, so a downward ray
    // from just above the feet must hit after every move.
    const auto ground = physics.Raycast({feet() + kUp * 0.1F, kDown}, 100.0F,
                                        {kAllLayers, Triggers::kIgnore, &mover.object()});
    ASSERT_TRUE(ground) << "move " << move;
  }
}

TEST_F(MoverTest, ReportsWhatItTouchedAndIgnoresMovesWhileDisabled) {
  struct Witness final : Component, MoverListener {
    void OnMoverHit(const Hit& hit) override { touched.push_back(hit.collider); }
    std::vector<Collider*> touched;
  };
  Collider& ground = AddFlatTerrain();
  Collider& wall = AddBox({0.0F, 2.0F, 2.0F}, Vec3(4.0F, 4.0F, 2.0F));
  const auto& witness = mover.object().Add<Witness>();
  mover.Move({0.0F, -0.1F, 3.0F});
  // The match is exact in order and number: the wall, whose near face is at z = 1, comes first,
  // and neither collider is reported twice.
  EXPECT_THAT(witness.touched, testing::ElementsAre(&wall, &ground));

  const Vec3 before = feet();
  mover.SetEnabled(false);
  mover.Move(kRight);
  EXPECT_EQ(feet(), before);
}

}  // namespace
}  // namespace isles
