/*
 * Checks the three kinds of singleton, the walk over an object's children, and the small number,
 * vector and camera helpers. The singleton tests run a frame after adding rivals, and only then
 * look at which one is left or in charge. Each test has a fresh world, so no instance carries over
 * from one to the next.
 */
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "support/world_test.hpp"
#include "tavrin/common/scene_extensions.hpp"
#include "tavrin/common/singleton.hpp"
#include "tavrin/common/value_extensions.hpp"

namespace isles::tavrin {
namespace {

class Harbour final : public PersistentSingleton<Harbour> {};
class Tide final : public RegulatorSingleton<Tide> {};
class Wind final : public Singleton<Wind> {};

using CommonTest = WorldTest;

TEST_F(CommonTest, TheFirstPersistentSingletonWinsAndOutlivesItsScene) {
  Harbour* first = nullptr;
  world.Build([&] {
    first = &world.AddRoot("scene").AddChild("first").Add<Harbour>();
    // Asked for before its creation hook has run.
    EXPECT_EQ(&Harbour::Instance(), first);
  });
  // The first instance was added below a root of this scene, yet it survives; the later one is
  // gone after a frame.
  world.ClearScene();
  world.AddRoot("second").Add<Harbour>();
  RunFrames();
  EXPECT_THAT(world.FindAll<Harbour>(), testing::ElementsAre(first));
  EXPECT_EQ(Harbour::TryGetInstance(), first);
}

TEST_F(CommonTest, AMissingSingletonIsMadeAndTheOtherKindsGiveWayToTheNewest) {
  EXPECT_FALSE(Harbour::HasInstance());
  EXPECT_EQ(Harbour::Instance().object().name, "Harbour Auto-Generated");

  Tide::Instance();
  Wind::Instance();
  RunFrames();
  Object& newest = world.AddRoot("newest");
  newest.Add<Tide>();
  newest.Add<Wind>();
  RunFrames();
  EXPECT_EQ(&Tide::Instance().object(), &newest);
  EXPECT_EQ(&Wind::Instance().object(), &newest);
  // The older Tide is removed, while the older Wind stays in the world and merely stops being the
  // instance.
  EXPECT_EQ(world.FindAll<Tide>().size(), 1U);
  EXPECT_EQ(world.FindAll<Wind>().size(), 2U);
}

TEST_F(CommonTest, ChildrenAreVisitedLastFirstEvenWhileTheyLeave) {
  Object& ship = world.AddRoot("ship");
  for (const char* name : {"a", "b", "c"}) ship.AddChild(name);
  std::string visited;
  TransformExtensions::ForEveryChild(
      ship, [&](Object& child) { visited += SceneObjectExtensions::Path(child); });
  // Each path is appended as its child is visited, so the string records the order as well.
  EXPECT_EQ(visited, "/ship/c/ship/b/ship/a");

  SceneObjectExtensions::DestroyChildrenImmediate(ship);
  EXPECT_TRUE(ship.children().empty());
  RunFrames();
  EXPECT_EQ(world.object_count(), 1U);
}

TEST_F(CommonTest, TheArithmeticHelpersHandleTheirEdges) {
  EXPECT_EQ(NumberExtensions::PercentageOf(1, 4), 0.25F);
  EXPECT_EQ(NumberExtensions::PercentageOf(5, 0), 0.0F);
  EXPECT_EQ(MathfExtension::Max(std::vector<double>{}), 0.0);
  // All values are negative, so a maximum that started from 0 would show up here.
  EXPECT_EQ(MathfExtension::Max(std::vector<double>{-3.0, -2.0}), -2.0);
  EXPECT_EQ(Vector3Extensions::With({1, 2, 3}, {}, 0.0F), Vec3(1, 0, 3));
  // The distance is exactly 5, and the limit itself counts as in range.
  EXPECT_TRUE(Vector2Extensions::InRangeOf({0, 0}, {3, 4}, 5.0F));

  auto& camera = world.AddRoot("camera").Add<Camera>();
  camera.field_of_view = 90.0F;
  camera.near_clip = 0.9F;
  // Half the height of the near plane is 0.9 * tan(45°) = 0.9, and a margin of 0.2 makes it 1.1.
  // The width is 0.9 * 16 / 9 + 0.2 = 1.8.
  EXPECT_THAT(CameraExtensions::GetViewportExtentsWithMargin(camera),
              IsNear(Vec2(1.8F, 1.1F), 1e-4F));
}

}  // namespace
}  // namespace isles::tavrin
