/*
 * Add blends two neighbouring rows of a level into one row of the next, hands that to `take_`, and
 * feeds it to itself as input for the level after, until the last level is reached. Rows are
 * numbered from the bottom, so the highest number comes first and `next_row` counts down.
 */
#include "engine/render/gl/mip_chain.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <utility>

namespace isles::gl {

MipChain::MipChain(glm::ivec2 size, int bytes_per_pixel, TakeRow take)
    : bytes_per_pixel_(static_cast<std::size_t>(bytes_per_pixel)), take_(std::move(take)) {
  const int count = LevelCount(size);
  // The last level makes none.
  for (int level = 0; level + 1 < count; ++level) {
    const glm::ivec2 from = LevelSize(size, level);
    const glm::ivec2 to = LevelSize(size, level + 1);
    Level& made = levels_.emplace_back(Level{
        .size = from,
        .next_row = to.y - 1,
        .upper = std::vector<std::uint8_t>(static_cast<std::size_t>(from.x) * bytes_per_pixel_),
        .made = std::vector<std::uint8_t>(static_cast<std::size_t>(to.x) * bytes_per_pixel_)});
    for (int column = 0; column < to.x; ++column) {
      made.columns.push_back(PairFor(column, from.x, to.x));
    }
  }
}

// The longer side decides: 5 by 3 has three levels, 5 by 3, 2 by 1 and 1 by 1.
int MipChain::LevelCount(glm::ivec2 size) {
  return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({size.x, size.y, 1}))));
}

glm::ivec2 MipChain::LevelSize(glm::ivec2 size, int level) { return glm::max(size >> level, 1); }

MipChain::Pair MipChain::PairFor(int index, int from_size, int to_size) {
  // Where the centre of `index` lies among the centres of the level above.
  const double at = (index + 0.5) * from_size / to_size - 0.5;
  const int first = static_cast<int>(at);
  return {.first = first,
          .second = std::min(first + 1, from_size - 1),
          .share = static_cast<unsigned>(std::lround((at - first) * 256.0))};
}

void MipChain::Add(int level, int row, std::span<const std::uint8_t> pixels) {
  if (level == std::ssize(levels_)) return;
  Level& from = levels_[level];
  // Rows can be left over: from 3 to 1, rows 2 and 1 make the only row, and row 0 comes after it.
  if (from.next_row < 0) return;
  const Pair rows = PairFor(from.next_row, from.size.y, LevelSize(from.size, 1).y);
  if (row == rows.second && rows.second != rows.first) {
    std::ranges::copy(pixels.first(from.upper.size()), from.upper.begin());
    return;
  }
  // A row that lies between two pairs is not needed.
  if (row != rows.first) return;
  const std::uint8_t* lower = pixels.data();
  const std::uint8_t* upper = rows.second != rows.first ? from.upper.data() : lower;
  const std::size_t pixel = bytes_per_pixel_;
  std::uint8_t* made = from.made.data();
  if (from.size.x % 2 == 0 && from.size.y % 2 == 0) {
    // Halves, as most levels are: the blend is the plain average of two by two.
    for (std::size_t byte = 0; byte < from.made.size(); ++byte) {
      // With 4 bytes a pixel, byte 5 is channel 1 of column 1, and reads from byte 9, channel 1 of
      // column 2.
      const std::size_t left = 2 * byte - byte % pixel;
      const unsigned sum = lower[left] + lower[left + pixel] + upper[left] + upper[left + pixel];
      made[byte] = static_cast<std::uint8_t>((sum + 2) / 4);
    }
  } else {
    for (const Pair& columns : from.columns) {
      const std::size_t left = columns.first * pixel;
      const std::size_t right = columns.second * pixel;
      for (std::size_t channel = 0; channel < pixel; ++channel, ++made) {
        const auto across = [&](const std::uint8_t* line) {
          return line[left + channel] * (256 - columns.share) +
                 line[right + channel] * columns.share;
        };
        // The weights add up to 256 * 256, which the shift by 16 divides out again; the added half
        // rounds to nearest.
        const unsigned sum = across(lower) * (256 - rows.share) + across(upper) * rows.share;
        *made = static_cast<std::uint8_t>((sum + (1U << 15U)) >> 16U);
      }
    }
  }
  const int made_row = from.next_row--;
  // `made` is overwritten by the next row, so `take_` has to use the pixels before it returns.
  take_(level + 1, made_row, from.made);
  Add(level + 1, made_row, from.made);
}

}  // namespace isles::gl
