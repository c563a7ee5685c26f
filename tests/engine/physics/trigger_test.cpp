#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/random.hpp"
#include "support/physics_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
  std::function<void()> on_enter;
};

class TriggerTest : public PhysicsTest {
 protected:
  Collider& AddBall(std::string name, const Vec3& position, bool is_trigger) {
    Collider* ball = nullptr;
    world.Build([&] {
      Object& object = AddAt(position, std::move(name));
      object.Add<Witness>(log_);
      ball = &object.Add<SphereCollider>(1.0F);
      ball->is_trigger = is_trigger;
    });
    return *ball;
  }

  std::vector<std::string> Reports() {
    RunFrames(3);
    return std::exchange(log_, {});
  }

 private:
  std::vector<std::string> log_;
};

TEST_F(TriggerTest, BothSidesHearOnceByExactShapeAlsoAfterATeleport) {
  AddBall("zone", {}, true);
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
  Reports();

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
  EXPECT_THAT(Reports(), ElementsAre("shot met first", "first met shot"));
}

TEST_F(TriggerTest, ASeaWideVolumeIsExactToCentimetresEverywhere) {
  world.Build([&] { AddBox({0.0F, -10.0F, 0.0F}, {540.0F, 20.0F, 540.0F}).is_trigger = true; });
  Collider& swimmer = AddBall("swimmer", {0.0F, 9.0F, 0.0F}, false);
  for (const float depth : {0.02F, -0.03F}) {
    for (float x = -250.0F; x < 250.0F; x += 0.83F) {
      swimmer.transform().SetPosition({x, 1.0F - depth, x * 0.37F + 50.0F});
      ASSERT_EQ(Reports().size(), x == -250.0F ? 1U : 0U) << x << " at depth " << depth;
    }
  }
}

// Whether Bullet finds the shape in contact with anything solid, grown or shrunk by `change`.
bool BulletFindsContact(Physics& physics, Shape shape, float change) {
  if (shape.form.kind == Shape::Kind::kBox) {
    shape.form.size += 2.0F * change;
  } else {
    shape.form.radius += change;
  }
  return physics.DeepestOverlap(shape).has_value();
}

// Bullet rounds a box's edges by a centimetre; the trigger's box is sharp.
TEST_F(TriggerTest, ABoxCapsuleOrBallMeetsAMeshExactlyWhereBulletFindsContact) {
  Collider& ground = AddTerrain([](float x, float z) { return std::sin(x) * std::cos(0.7F * z); });
  ground.transform().SetLocal({1.0F, 0.5F, -2.0F}, FromEuler({12.0F, 30.0F, 0.0F}),
                              {1.4F, 0.8F, 1.1F});
  Object& box = AddAt({}, "box");
  box.Add<BoxCollider>().is_trigger = true;
  Object& capsule = AddAt({}, "capsule");
  capsule.Add<CapsuleCollider>().is_trigger = true;
  Object& ball = AddAt({}, "ball");
  ball.Add<SphereCollider>().is_trigger = true;
  std::vector<std::string> log;
  for (Object* visitor : {&box, &capsule, &ball}) visitor->Add<Witness>(log);

  Random random(7);
  std::map<std::string, bool> inside;
  int touches = 0;
  constexpr int kPlacings = 600;
  for (int i = 0; i < kPlacings; ++i) {
    Object& visitor = *std::array{&box, &capsule, &ball}[i % 3];
    const Vec3 at{random.Range(-12.0F, 12.0F), random.Range(-1.5F, 2.5F),
                  random.Range(-12.0F, 12.0F)};
    const Vec3 scale{random.Range(0.1F, 2.0F), random.Range(0.1F, 2.0F), random.Range(0.1F, 2.0F)};
    visitor.transform().SetLocal(at, FromEuler(random.InsideUnitSphere() * 180.0F),
                                 &visitor == &box ? scale : Vec3(scale.x));
    // Physics steps at its own pace, so one frame may have none.
    RunFrames(2);
    for (const std::string& line : std::exchange(log, {})) {
      if (!line.ends_with(" terrain")) continue;
      const std::string name = line.substr(0, line.find(' '));
      inside[name] = line.find(" met ") != std::string::npos;
    }
    const Shape shape = visitor.Get<Collider>().WorldShape();
    const bool met = inside[visitor.name];
    touches += met ? 1 : 0;
    const float margin = &visitor == &box ? 0.011F : 0.001F;
    if (BulletFindsContact(physics, shape, -margin)) {
      EXPECT_TRUE(met) << visitor.name << " placing " << i;
    }
    if (met) {
      EXPECT_TRUE(BulletFindsContact(physics, shape, margin)) << visitor.name << " placing " << i;
    }
  }
  EXPECT_GT(touches, kPlacings / 5);
  EXPECT_LT(touches, kPlacings * 4 / 5);
}

}  // namespace
}  // namespace isles
