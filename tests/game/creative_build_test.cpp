/*
 * Checks that the listed elements stay put until ad_disable is set, and then move up by 37.5 units
 * without any change in x.
 */
#include "game/cheats/creative_build.hpp"

#include "engine/ui/rect_transform.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using CreativeBuildTest = WorldTest;

TEST_F(CreativeBuildTest, MarkedElementsMoveOnlyWhenAdsAreOff) {
  auto& element = ui::AddRect(world.AddRoot("hud"), "element", ui::Centered({120, 30}, {10, 10}));
  auto& build = world.AddRoot("flags").Add<CreativeBuild>();
  // The list borrows the element, which belongs to the world.
  build.moveableHalf = {&element};
  build.UINoadsMove();
  EXPECT_EQ(element.anchored_position(), Vec2(120.0F, 30.0F));
  build.ad_disable = true;
  build.UINoadsMove();
  EXPECT_EQ(element.anchored_position(), Vec2(120.0F, 67.5F));
}

}  // namespace
}  // namespace isles
