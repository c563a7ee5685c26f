#include "engine/render/gl/mip_chain.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace isles::gl {
namespace {

using Picture = std::vector<std::vector<std::uint8_t>>;  // Rows, bottom first.

// Every level that the chain makes from `picture`, level 0 being `picture` itself. Fails the test
// when a level's rows come otherwise than once each, from the top down, at the level's width.
std::vector<Picture> LevelsOf(const Picture& picture, int bytes_per_pixel) {
  const glm::ivec2 size(static_cast<int>(picture.front().size()) / bytes_per_pixel,
                        static_cast<int>(picture.size()));
  std::vector<Picture> levels(MipChain::LevelCount(size));
  levels[0] = picture;
  std::map<int, int> expected_row;
  MipChain chain(size, bytes_per_pixel,
                 [&](int level, int row, std::span<const std::uint8_t> pixels) {
                   const glm::ivec2 level_size = MipChain::LevelSize(size, level);
                   Picture& made = levels.at(level);
                   if (made.empty()) made.resize(level_size.y);
                   EXPECT_EQ(row, expected_row.try_emplace(level, level_size.y - 1).first->second--)
                       << "level " << level;
                   EXPECT_EQ(std::ssize(pixels), level_size.x * bytes_per_pixel);
                   made.at(row).assign(pixels.begin(), pixels.end());
                 });
  for (int row = size.y - 1; row >= 0; --row) chain.Add(row, picture[row]);
  for (int level = 1; level < std::ssize(levels); ++level) {
    EXPECT_EQ(expected_row[level], -1) << "every row of level " << level;
  }
  return levels;
}

Picture Ramp(glm::ivec2 size, int bytes_per_pixel) {
  Picture picture(size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (int channel = 0; channel < bytes_per_pixel; ++channel) {
        picture[y].push_back(static_cast<std::uint8_t>((37 * x + 91 * y + 53 * channel) % 256));
      }
    }
  }
  return picture;
}

TEST(MipChainTest, MakesEveryLevelDownToOnePixelWhateverTheSize) {
  const std::vector<std::pair<glm::ivec2, int>> kCases = {{{1, 1}, 4},  {{2, 2}, 4}, {{7, 5}, 4},
                                                          {{64, 1}, 1}, {{1, 9}, 2}, {{300, 3}, 4}};
  for (const auto& [size, bytes_per_pixel] : kCases) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    const std::vector<Picture> levels = LevelsOf(Ramp(size, bytes_per_pixel), bytes_per_pixel);
    ASSERT_FALSE(levels.back().empty());
    EXPECT_EQ(levels.back().size(), 1U);
    EXPECT_EQ(std::ssize(levels.back()[0]), bytes_per_pixel) << "the last level is one pixel";
  }
}

TEST(MipChainTest, EvenSizesAverageTwoByTwo) {
  // Two channels, two rows of four pixels.
  const Picture picture = {{0, 10, 255, 20, 7, 0, 9, 0}, {0, 30, 255, 41, 7, 0, 8, 1}};
  const std::vector<Picture> levels = LevelsOf(picture, 2);
  ASSERT_EQ(levels.size(), 3U);
  EXPECT_EQ(levels[1][0], (std::vector<std::uint8_t>{128, 25, 8, 0}));
  EXPECT_EQ(levels[2][0], (std::vector<std::uint8_t>{68, 13}));
}

// Levels that simply dropped an odd last row or column would slide by up to a pixel of their own
// against the level above, so a picture drawn far away would shift as its level changed.
TEST(MipChainTest, AnOddSizeStaysInLineWithTheLevelAbove) {
  constexpr glm::ivec2 kSize{9, 7};
  Picture picture = Ramp(kSize, 1);
  Picture mirrored = picture;
  std::ranges::reverse(mirrored);
  for (auto& row : mirrored) std::ranges::reverse(row);
  const std::vector<Picture> levels = LevelsOf(picture, 1);
  const std::vector<Picture> mirrored_levels = LevelsOf(mirrored, 1);
  for (std::size_t level = 1; level < levels.size(); ++level) {
    const Picture& made = levels[level];
    for (std::size_t y = 0; y < made.size(); ++y) {
      for (std::size_t x = 0; x < made[y].size(); ++x) {
        const int seen_mirrored =
            mirrored_levels[level][made.size() - 1 - y][made[y].size() - 1 - x];
        EXPECT_NEAR(made[y][x], seen_mirrored, 1) << "level " << level << " at " << x << ", " << y;
      }
    }
  }
  // Its first column lies between the picture's first and second, nearer the first.
  const std::vector<std::uint8_t> ramp = {0, 30, 60, 90, 120, 150, 180, 210, 240};
  EXPECT_EQ(LevelsOf({ramp}, 1)[1][0], (std::vector<std::uint8_t>{19, 86, 154, 221}));
}

}  // namespace
}  // namespace isles::gl
