/*
 * Checks the number text, the reward draws and the angle arithmetic of GlobalVariables with fixed
 * inputs and no game running around them.
 */
#include "game/globals/global_variables.hpp"

#include <cmath>
#include <limits>
#include <set>

#include "support/world_test.hpp"

namespace isles {
namespace {

using GlobalVariablesTest = WorldTest;

TEST_F(GlobalVariablesTest, NumbersAreGroupedByThreeBehindTheirSign) {
  // The lowest int has no positive counterpart in int, so negating it before grouping would
  // overflow.
  const std::pair<int, const char*> cases[]{{0, "0"},
                                            {999, "999"},
                                            {1000, "1.000"},
                                            {999'999'999, "999.999.999"},
                                            {-100, "-100"},
                                            {-1000, "-1.000"},
                                            {std::numeric_limits<int>::min(), "-2.147.483.648"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(GlobalVariables::FormatNumberWithCommas(number), text);
  }
}

TEST_F(GlobalVariablesTest, RewardsIncludeBothEnds) {
  std::set<int> drawn;
  // With three equally likely values, 100 draws miss one of them about once in 10^17 runs.
  for (int i = 0; i < 100; ++i) drawn.insert(GlobalVariables::CalculateGoldReceive(3, 5));
  EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5));
  EXPECT_EQ(GlobalVariables::CalculateEXPReceive(3, 3), 3);
}

TEST_F(GlobalVariablesTest, AnglesWrap) {
  EXPECT_EQ(GlobalVariables::NormalizeAngle(-30.0F), 330.0F);
  EXPECT_EQ(GlobalVariables::NormalizeAngle(720.0F), 0.0F);
  // 1e10 is exact in a float and leaves 280 after 27,777,777 whole turns.
  EXPECT_EQ(GlobalVariables::NormalizeAngle(1e10F), 280.0F);
  // Adding 360 to so small a negative angle rounds to 360 itself, which must still come out as 0.
  EXPECT_EQ(GlobalVariables::NormalizeAngle(-1e-6F), 0.0F);
  EXPECT_TRUE(std::isnan(GlobalVariables::NormalizeAngle(std::nanf(""))));
  // In this call and the next the first angle is the larger number, so only the wrapped
  // difference, 20 against -90, tells them apart.
  EXPECT_TRUE(GlobalVariables::CheckIsLeft(350.0F, 10.0F));
  EXPECT_FALSE(GlobalVariables::CheckIsLeft(90.0F, 0.0F));
  EXPECT_FALSE(GlobalVariables::CheckIsLeft(40.0F, 40.0F));
}

}  // namespace
}  // namespace isles
