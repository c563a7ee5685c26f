#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image.hpp"
#include "engine/assets/resource.hpp"

namespace isles {

class Assets;

// A picture in main memory; the renderer uploads it when it is first drawn and again where it
// changes. Row 0 and the coordinate (0, 0) are at the bottom left.
class Texture : public Resource {
 public:
  enum class Format {
    kRgba,         // sRGB with straight alpha.
    kAlpha,        // One byte of coverage; drawn as white.
    kTwoChannels,  // Two bytes of data for a shader.
    kColorTarget,  // Drawn by a camera: has no bytes in main memory.
    kDepthTarget,
  };
  // A half-open range of rows.
  struct Rows {
    int begin = 0;
    int end = 0;
  };

  // A texture of zeros.
  Texture(glm::ivec2 size, Format format);
  // Reads only the header now and the pixels when they are first needed, which a game without a
  // display never does. Throws, naming `source`, when the data is not a picture.
  Texture(std::vector<std::uint8_t> png, std::string source);
  // The same for a file that holds the picture alone, which is read again whenever its pixels
  // are, so that it takes no memory in between. Faults name `source`, or else the file.
  explicit Texture(const std::filesystem::path& file, std::string source = {});
  // For `Assets::Get`: a mipmapped PNG.
  static std::unique_ptr<Texture> Load(Assets& assets, std::string_view name);

  // Copies tightly packed rows, bottom first, into a rectangle that lies inside the texture.
  void Write(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> bytes);
  // Pixels keep their place from the bottom left; new ones are zero.
  void Resize(glm::ivec2 size);

  glm::ivec2 size() const { return size_; }
  Format format() const { return format_; }
  int bytes_per_pixel() const;
  std::span<const std::uint8_t> bytes() const;
  // Hands over `rows` in bands of at most `band_rows`, from the top down. All the rows of a picture
  // that is as its file made it, and not decoded, are decoded a band at a time and not kept.
  void ReadRows(Rows rows, int band_rows, const RowBand& take) const;
  // For the renderer: the rows written since the last call.
  Rows TakeChangedRows() const;
  // For the renderer, once it holds its own copy: frees the decoded pixels of a picture that is
  // still as its file made it, which `bytes` decodes again should anyone ask.
  void ForgetPixels() const;
  // Whether its pixels are still as its file made them, so that they can be decoded again.
  bool FromFile() const { return !png_.empty() || !file_.empty(); }

  bool repeats = false;
  // For pictures that are drawn much smaller than they are.
  bool mipmapped = false;

 private:
  void Decode() const;
  // Calls `read` with the bytes of the picture's file.
  template <typename Read>
  void WithFile(Read read) const;

  glm::ivec2 size_;
  Format format_;
  std::string source_;
  // The picture's file, or where it lies, while the pixels are still as it made them.
  std::vector<std::uint8_t> png_;
  std::filesystem::path file_;
  mutable std::vector<std::uint8_t> bytes_;
  mutable Rows changed_;
};

// What a camera draws into instead of the screen. Any material or batch can show it.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(glm::ivec2 size, Format format = Format::kColorTarget)
      : Texture(size, format) {}
};

}  // namespace isles
