#include "engine/assets/image.hpp"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/core/error.hpp"

namespace isles {
namespace {

constexpr std::size_t kChannels = 4;

[[noreturn]] void FailToDecode(std::string_view source) {
  throw LoadError(fmt::format("{}: not a sound PNG picture", source));
}

// Files start at the top and images at the bottom. Keeps the first `channels` of each pixel.
std::vector<std::uint8_t> Flipped(const std::uint8_t* rgba, glm::ivec2 size, std::size_t channels) {
  const auto width = static_cast<std::size_t>(size.x);
  std::vector<std::uint8_t> flipped(width * static_cast<std::size_t>(size.y) * channels);
  std::uint8_t* to = flipped.data();
  for (auto y = static_cast<std::size_t>(size.y); y-- > 0;) {
    const std::uint8_t* row = rgba + y * width * kChannels;
    if (channels == kChannels) {
      to = std::copy_n(row, width * kChannels, to);
      continue;
    }
    for (std::size_t x = 0; x < width; ++x) to = std::copy_n(row + x * kChannels, channels, to);
  }
  return flipped;
}

}  // namespace

Color32 Image::At(int x, int y) const {
  const std::uint8_t* pixel = &bytes.at(static_cast<std::size_t>(y * size.x + x) * kChannels);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

glm::ivec2 PngSize(std::span<const std::uint8_t> png, std::string_view source) {
  glm::ivec2 size;
  if (stbi_info_from_memory(png.data(), static_cast<int>(png.size()), &size.x, &size.y, nullptr) ==
      0) {
    FailToDecode(source);
  }
  return size;
}

Image DecodePng(std::span<const std::uint8_t> png, std::string_view source) {
  glm::ivec2 size;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &size.x, &size.y, nullptr,
                            kChannels),
      stbi_image_free);
  if (!pixels) FailToDecode(source);
  return {size, Flipped(pixels.get(), size, kChannels)};
}

void WritePng(const Image& image, const std::filesystem::path& path, PngChannels channels) {
  const auto rows = Flipped(image.bytes.data(), image.size, static_cast<std::size_t>(channels));
  std::ofstream file(path, std::ios::binary);
  const auto append = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  const bool encoded = file && stbi_write_png_to_func(append, &file, image.size.x, image.size.y,
                                                      static_cast<int>(channels), rows.data(), 0);
  file.close();
  if (!encoded || !file) {
    throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  }
}

}  // namespace isles
