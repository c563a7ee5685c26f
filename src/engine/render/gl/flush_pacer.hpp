#pragma once

#include <array>
#include <cstddef>

namespace isles::gl {

// Hands a software rasteriser its work a portion at a time, while no more than `kMostWaiting`
// portions wait to be filled in. The rasteriser keeps, for good, the memory of as many portions
// as ever waited at once, so a frame that once ran far ahead of it would cost that much for the
// rest of the game.
class FlushPacer {
 public:
  FlushPacer() = default;
  FlushPacer(const FlushPacer&) = delete;
  FlushPacer& operator=(const FlushPacer&) = delete;
  ~FlushPacer();

  // Sends what has been drawn so far, after waiting for the oldest portion if too many wait.
  void Flush();

 private:
  static constexpr std::size_t kMostWaiting = 2;

  // The fences of the waiting portions, the oldest at `oldest_`; null where there is none.
  std::array<void*, kMostWaiting> fences_{};
  std::size_t oldest_ = 0;
};

}  // namespace isles::gl
