#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace isles {

// An sRGB colour of 8 bits a channel with straight alpha.
using Color32 = glm::u8vec4;

inline Color32 ToColor32(const glm::vec4& color) {
  return Color32(glm::clamp(color, 0.0F, 1.0F) * 255.0F + 0.5F);
}

// RGBA pixels. Like the screen, an image starts at its bottom left.
struct Image {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> bytes;

  Color32 At(int x, int y) const;
};

// The size that a PNG's header gives. Throws, naming `source`, when it is not a picture.
glm::ivec2 PngSize(std::span<const std::uint8_t> png, std::string_view source);
// The same for a file, of which it reads only the start. Throws, naming `source`, when it cannot.
glm::ivec2 PictureSize(const std::filesystem::path& file, std::string_view source);
// Throws, naming `source`, when the data is damaged.
Image DecodePng(std::span<const std::uint8_t> png, std::string_view source);

// Takes `rows` rows of RGBA pixels that start at `first_row` from the bottom, lowest row first.
using RowBand = std::function<void(int first_row, int rows, std::span<const std::uint8_t> pixels)>;
// Hands a picture over in bands of at most `band_rows` rows, from the top down, as a file holds
// them. A PNG is decoded a band at a time, so that a big one is never whole in main memory. Throws,
// naming `source`, when the data is damaged, possibly after some bands have been handed over.
void ReadPictureRows(std::span<const std::uint8_t> picture, std::string_view source, int band_rows,
                     const RowBand& take);

enum class PngChannels { kRgb = 3, kRgba = 4 };

// Replaces any file at `path`. Throws when it cannot be written in full.
void WritePng(const Image& image, const std::filesystem::path& path,
              PngChannels channels = PngChannels::kRgb);

}  // namespace isles
