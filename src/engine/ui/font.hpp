#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.hpp"

namespace isles {
class Texture;
}

namespace isles::ui {

// The game's typeface: measures characters, and draws each into one shared atlas at the very
// pixel size at which it is shown. Measuring never touches the atlas.
class Font {
 public:
  static constexpr const char* kFamily = "Noto Sans CJK SC";

  struct Glyph {
    Rect pixels;  // From the pen's place on the baseline.
    Rect uv;
  };

  // Opens the bold face of an installed family. Throws, naming it, when it is not installed.
  explicit Font(const std::string& family = kFamily);
  ~Font();

  // How far the character moves the pen, as a fraction of the font size.
  float Advance(char32_t character);
  // The character `pixel_size` high, fattened all round by `outline` pixels.
  Glyph Rasterize(char32_t character, int pixel_size, float outline);

  const Texture& atlas();
  // Changes when the atlas has grown, or was full and has been wiped: the glyphs that were
  // rasterised before are then void.
  int generation() const { return generation_; }

 private:
  struct Face;

  glm::ivec2 Reserve(glm::ivec2 size);
  void GrowAtlas();
  void WipeAtlas();

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unique_ptr<Texture> atlas_;
  glm::ivec2 shelf_pen_{0};
  int shelf_height_ = 0;
  int generation_ = 0;
};

}  // namespace isles::ui
