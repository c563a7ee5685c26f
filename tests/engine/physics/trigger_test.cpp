/*
 * Checks when triggers report that something entered or left them. Witnesses on the objects write
 * "a met b" and "a lost b" lines into a log shared by both sides, and the tests move, switch or
 * rescale the objects, run a few frames and compare the lines. Reports empties the log as it reads
 * it, so each call shows what happened since the last one. The final test sets random placings
 * against Bullet's own contact search.
 */
#include <array>
#include <cmath>
#include <map>
#include <string>

#include <fmt/core.h>

#include "engine/core/random.hpp"
#include "support/physics_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds a reference to a log owned elsewhere, so that several witnesses write into one list and
// the order of their calls can be checked.
struct Witness final : Component, TriggerListener {
  explicit Witness(std::vector<std::string>& log) : log(log) {}

  void OnTriggerEnter(Collider& other) override {
    log.push_back(object().name + " met " + other.object().name);
    if (on_enter) on_enter();
  }
  void OnTriggerExit(Collider& other) override {
    log.push_back(object().name + " lost " + other.object().name);
  }

  std::vector<std::string>& log;
  // Runs after the line is logged, so a test can change the scene in the middle of the reporting.
  std::function<void()> on_enter;
};

class TriggerTest : public PhysicsTest {
 protected:
  Collider& AddBall(std::string name, const Vec3& position, bool is_trigger) {
    Collider* ball = nullptr;
    // The pointer is filled in by the callback and used right after, so this relies on Build
    // running it before returning.
    world.Build([&] {
      Object& object = AddAt(position, std::move(name));
      object.Add<Witness>(log_);
      ball = &object.Add<SphereCollider>(1.0F);
      ball->is_trigger = is_trigger;
    });
    return *ball;
  }

  std::vector<std::string> Reports() {
    // Three frames, because physics keeps its own step and a single frame may pass without one.
    RunFrames(3);
    return std::exchange(log_, {});
  }

 private:
  std::vector<std::string> log_;
};

TEST_F(TriggerTest, BothSidesHearOnceByExactShapeAlsoAfterATeleport) {
  AddBall("zone", {}, true);
  // The radii are 1, so the balls meet when their centres are less than 2 apart. At (1.5, 1.5)
  // that distance is 2.12, while the boxes around them overlap by 0.5 on both axes; at (1.4, 1.4)
  // it is 1.98.
  Collider& visitor = AddBall("visitor", {1.5F, 1.5F, 0.0F}, false);
  EXPECT_THAT(Reports(), IsEmpty()) << "only their boxes overlap";

  visitor.transform().SetPosition({1.4F, 1.4F, 0.0F});
  EXPECT_THAT(Reports(), ElementsAre("zone met visitor", "visitor met zone"));
  visitor.transform().SetPosition({});
  EXPECT_THAT(Reports(), IsEmpty());
  visitor.transform().SetPosition({500.0F, 0.0F, 0.0F});
  EXPECT_THAT(Reports(), ElementsAre("zone lost visitor", "visitor lost zone"));
}

TEST_F(TriggerTest, SwitchingOffGivesNoExitAndSwitchingOnGivesANewEnter) {
  Collider& hitbox = AddBall("hitbox", {}, true);
  Collider& enemy = AddBall("enemy", {}, false);
  // Drops the first meeting, so that the lines checked below come from the switching alone.
  Reports();

  // Both calls fall between two frames. The pair must still count as new, with no "lost" line for
  // the gap.
  hitbox.SetEnabled(false);
  hitbox.SetEnabled(true);
  EXPECT_THAT(Reports(), ElementsAre("hitbox met enemy", "enemy met hitbox"));

  enemy.object().SetActive(false);
  EXPECT_THAT(Reports(), IsEmpty());
  enemy.object().SetActive(true);
  EXPECT_EQ(Reports().size(), 2U);
  enemy.object().Destroy();
  EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(TriggerTest, NeedsATriggerAndLayersThatMeet) {
  physics.layer_matrix().SeparateAll();
  // Must come after SeparateAll, which would undo it. Layer 1 now meets 0 and 1, but layer 0 no
  // longer meets itself, so the zone misses the stranger on its own layer. Stranger and friend may
  // meet, but neither is a trigger.
  physics.layer_matrix().Join(1, MaskOf(0, 1));
  AddBall("zone", {}, true);
  AddBall("stranger", {}, false);
  AddBall("friend", {}, false).object().SetLayer(1);
  EXPECT_THAT(Reports(), ElementsAre("zone met friend", "friend met zone"));
}

TEST_F(TriggerTest, FollowsItsParentsMoveAndScale) {
  Object& carrier = AddAt({10.0F, 0.0F, 0.0F});
  AddBall("zone", {10.0F, 0.0F, 0.0F}, true).object().SetParent(&carrier);
  AddBall("post", {}, false);
  // The zone is now 3.5 from the post, more than 1 + 1. Scaling the carrier by 3 makes the reach 3
  // + 1 = 4, which covers it; a zone left behind at x = 10 would still be too far.
  carrier.transform().SetPosition({3.5F, 0.0F, 0.0F});
  EXPECT_THAT(Reports(), IsEmpty());
  carrier.transform().SetLocalScale(Vec3(3.0F));
  EXPECT_EQ(Reports().size(), 2U);
}

TEST_F(TriggerTest, OneThatHidesItselfOnTheFirstEnterMeetsNobodyElse) {
  Object& shot = AddBall("shot", {}, true).object();
  shot.Get<Witness>().on_enter = [&shot] { shot.SetActive(false); };
  AddBall("first", {}, false);
  AddBall("second", {}, false);
  // The pair being reported is finished, so the other side still hears of it, but the second ball
  // gets no line although it lies in the same place.
  EXPECT_THAT(Reports(), ElementsAre("shot met first", "first met shot"));
}

TEST_F(TriggerTest, ASeaWideVolumeIsExactToCentimetresEverywhere) {
  // The top face is at y = 0 and the edges are 270 from the middle, so the swimmer's path, with x
  // up to 250 and z up to about 143, stays over the volume.
  world.Build([&] { AddBox({0.0F, -10.0F, 0.0F}, {540.0F, 20.0F, 540.0F}).is_trigger = true; });
  Collider& swimmer = AddBall("swimmer", {0.0F, 9.0F, 0.0F}, false);
  for (const float depth : {0.02F, -0.03F}) {
    for (float x = -250.0F; x < 250.0F; x += 0.83F) {
      // The ball's lowest point is at -depth: 2 cm under the surface in the first pass and 3 cm
      // above it in the second.
      swimmer.transform().SetPosition({x, 1.0F - depth, x * 0.37F + 50.0F});
      // Just the swimmer has a witness, so a change gives one line. It enters at the first place
      // of the first pass and leaves at the first place of the second; anywhere else a line would
      // mean that contact flickered.
      ASSERT_EQ(Reports().size(), x == -250.0F ? 1U : 0U) << x << " at depth " << depth;
    }
  }
}

// Whether Bullet finds the shape in contact with what the filter accepts, grown or shrunk.
bool BulletFindsContact(Physics& physics, Shape shape, float change, const QueryFilter& filter) {
  // A box's size is its full edge, so moving each face by `change` takes twice that; a radius
  // grows by it directly.
  if (shape.form.kind == Shape::Kind::kBox) {
    shape.form.size += 2.0F * change;
  } else {
    shape.form.radius += change;
  }
  return physics.DeepestOverlap(shape, filter).has_value();
}

// Bullet rounds a box's edges by a centimetre; a trigger's box is sharp. So each box in a pair
// allows the visitor to differ from Bullet's answer by about that much.
TEST_F(TriggerTest, BoxesCapsulesBallsAndMeshesMeetExactlyWhereBulletFindsContact) {
  Collider& terrain = AddTerrain([](float x, float z) { return std::sin(x) * std::cos(0.7F * z); });
  terrain.transform().SetLocal({1.0F, 0.5F, -2.0F}, FromEuler({12.0F, 30.0F, 0.0F}),
                               {1.4F, 0.8F, 1.1F});
  Collider& crate = AddAt({-2.0F, 1.0F, 1.0F}, "crate").Add<BoxCollider>(Vec3(1.5F, 0.7F, 2.0F));
  crate.transform().SetRotation(FromEuler({20.0F, 40.0F, 10.0F}));
  Collider& log_pile = AddAt({2.0F, 1.0F, -1.0F}, "log").Add<CapsuleCollider>(0.4F, 3.0F);
  log_pile.transform().SetRotation(FromEuler({70.0F, 15.0F, 0.0F}));
  Collider& boulder = AddAt({1.0F, 1.5F, 3.0F}, "boulder").Add<SphereCollider>(0.8F);
  const std::array<Collider*, 4> solids{&terrain, &crate, &log_pile, &boulder};
  for (std::size_t i = 0; i < solids.size(); ++i) {
    // Each solid gets a layer to itself, 1 to 4, so that a mask of that layer asks Bullet about
    // this one solid.
    solids[i]->object().SetLayer(static_cast<Layer>(i + 1));
  }

  std::vector<std::string> log;
  std::array<Object*, 3> visitors{&AddAt({}, "box"), &AddAt({}, "capsule"), &AddAt({}, "ball")};
  visitors[0]->Add<BoxCollider>().is_trigger = true;
  visitors[1]->Add<CapsuleCollider>().is_trigger = true;
  visitors[2]->Add<SphereCollider>().is_trigger = true;
  for (Object* visitor : visitors) visitor->Add<Witness>(log);

  const auto is_box = [](const Collider& collider) {
    return collider.WorldShape().form.kind == Shape::Kind::kBox;
  };
  Random random(7);
  // Holds the latest state of each pair from one placing to the next, since a pair that stays in
  // touch or stays apart gives no new line.
  std::map<std::string, bool> touching;
  std::map<const Collider*, int> meetings;
  constexpr int kPlacings = 900;
  for (int i = 0; i < kPlacings; ++i) {
    // The visitors take turns, 300 placings each; the others stay where they were last put.
    Object& visitor = *visitors.at(i % visitors.size());
    const Vec3 at{random.Range(-5.0F, 5.0F), random.Range(-1.0F, 3.0F), random.Range(-5.0F, 5.0F)};
    const Vec3 scale{random.Range(0.1F, 2.0F), random.Range(0.1F, 2.0F), random.Range(0.1F, 2.0F)};
    // The box alone is stretched unevenly; the capsule and the ball get one factor for all axes.
    visitor.transform().SetLocal(at, FromEuler(random.InsideUnitSphere() * 180.0F),
                                 &visitor == visitors[0] ? scale : Vec3(scale.x));
    // Physics steps at its own pace, so one frame may have none.
    RunFrames(2);
    for (const std::string& line : std::exchange(log, {})) {
      // Cuts the verb out of the line, so "box met crate" and "box lost crate" both become the key
      // "box crate". This needs visitor names without spaces.
      const std::size_t verb = line.find(' ');
      touching[line.substr(0, verb) + line.substr(line.find(' ', verb + 1))] =
          line.find(" met ") != std::string::npos;
    }
    const Collider& moved = visitor.Get<Collider>();
    for (const Collider* solid : solids) {
      // A pair that has never been reported is created here as false, meaning apart.
      const bool met = touching[visitor.name + " " + solid->object().name];
      meetings[solid] += met ? 1 : 0;
      // A millimetre for rounding and 11 mm for each box: a ball against the boulder gets 0.001,
      // the box against the crate 0.023.
      const float margin =
          0.001F + (is_box(moved) ? 0.011F : 0.0F) + (is_box(*solid) ? 0.011F : 0.0F);
      const QueryFilter only{MaskOf(solid->object().layer())};
      const std::string placing =
          fmt::format("{} and {}, placing {}", visitor.name, solid->object().name, i);
      // Two one-way checks leave a band of twice the margin where either answer passes. Contact
      // that survives shrinking must have been reported, and a reported meeting must show up once
      // the shape is grown.
      if (BulletFindsContact(physics, moved.WorldShape(), -margin, only)) {
        EXPECT_TRUE(met) << placing;
      }
      if (met) {
        EXPECT_TRUE(BulletFindsContact(physics, moved.WorldShape(), margin, only)) << placing;
      }
    }
  }
  for (const Collider* solid : solids) {
    // Keeps the comparison meaningful: each solid must be met in more than 22 and fewer than 720
    // of the 900 placings, so both answers get tested.
    EXPECT_GT(meetings[solid], kPlacings / 40) << solid->object().name;
    EXPECT_LT(meetings[solid], kPlacings * 4 / 5) << solid->object().name;
  }
}

}  // namespace
}  // namespace isles
