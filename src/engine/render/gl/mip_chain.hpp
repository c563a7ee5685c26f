#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace isles::gl {

// Makes a picture's smaller levels on the processor, as its rows arrive from the top down, holding
// no more than a row of each level. Each pixel of a level blends the four of the level above that
// lie nearest its centre, so that a level of an odd size lines up with the rest as a graphics
// card's would; between levels of even sizes that is the average of two by two.
//
// A software rasteriser would make them by drawing, and compiles a shader of its own for every kind
// of picture size the first time: a tenth of a second each, at the start of the game.
class MipChain {
 public:
  // Takes one finished row of `level`, which counts from 1.
  using TakeRow = std::function<void(int level, int row, std::span<const std::uint8_t> pixels)>;

  MipChain(glm::ivec2 size, int bytes_per_pixel, TakeRow take);

  // How many levels a picture of `size` has, itself included, down to one pixel.
  static int LevelCount(glm::ivec2 size);
  static glm::ivec2 LevelSize(glm::ivec2 size, int level);

  // Takes a row of the picture itself. The rows must come from the top down, every one of them.
  void Add(int row, std::span<const std::uint8_t> pixels) { Add(0, row, pixels); }

 private:
  // The two neighbouring rows or columns of a level that make one of the next, and the share of the
  // second in 256ths.
  struct Pair {
    int first;
    int second;
    unsigned share;
  };
  struct Level {
    glm::ivec2 size;
    std::vector<Pair> columns;  // Of each column of the next level.
    int next_row;               // Of the next level, which is made next.
    // The upper row of the pair that makes `next_row`, which comes first, while it waits for the
    // lower.
    std::vector<std::uint8_t> upper;
    std::vector<std::uint8_t> made;  // Where `next_row` is made.
  };

  static Pair PairFor(int index, int from_size, int to_size);
  void Add(int level, int row, std::span<const std::uint8_t> pixels);

  std::size_t bytes_per_pixel_;
  TakeRow take_;
  std::vector<Level> levels_;
};

}  // namespace isles::gl
