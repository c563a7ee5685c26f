/*
 * Keeps a picture's pixels in `bytes_`, decoded on demand from `png_` or `file_`. `Write` and
 * `Resize` change the pixels and drop that source, after which `bytes_` is the only copy. Both
 * also widen `changed_`, which `TakeChangedRows` hands out and empties.
 */
#include "engine/assets/texture.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/assets.hpp"
#include "engine/core/data.hpp"
#include "engine/core/error.hpp"

namespace isles {

// Starting from size 0 makes `Resize` allocate the zeros and mark every row changed.
Texture::Texture(glm::ivec2 size, Format format) : size_(0), format_(format) { Resize(size); }

// Members initialise in declaration order, so the header is read before `source` and `png` are
// moved from.
Texture::Texture(std::vector<std::uint8_t> png, std::string source)
    : size_(PngSize(png, source)),
      format_(Format::kRgba),
      source_(std::move(source)),
      png_(std::move(png)) {}

Texture::Texture(const std::filesystem::path& file, std::string source)
    : size_(PictureSize(file, source.empty() ? file.string() : source)),
      format_(Format::kRgba),
      source_(source.empty() ? file.string() : std::move(source)),
      file_(file) {}

std::unique_ptr<Texture> Texture::Load(Assets& assets, std::string_view name) {
  auto texture = std::make_unique<Texture>(assets.PathOf(name), std::string(name));
  texture->mipmapped = true;
  return texture;
}

template <typename Read>
void Texture::WithFile(Read read) const {
  if (file_.empty()) {
    read(std::span<const std::uint8_t>(png_));
    return;
  }
  // These bytes die on return, so `read` must not keep its span.
  const std::string bytes = ReadFile(file_);
  read(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void Texture::Write(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> bytes) {
  // Returns before the source is dropped, so an empty write leaves a picture decodable.
  if (size.x <= 0 || size.y <= 0) return;
  const int pixel = bytes_per_pixel();
  const glm::ivec2 end = origin + size;
  if (origin.x < 0 || origin.y < 0 || end.x > size_.x || end.y > size_.y ||
      std::ssize(bytes) < size.x * size.y * pixel) {
    Panic("A rectangle does not fit its texture");
  }
  // Must come before the source is cleared, or the pixels outside the rectangle would be lost.
  Decode();
  png_ = std::vector<std::uint8_t>();
  file_.clear();
  for (int row = 0; row < size.y; ++row) {
    std::copy_n(bytes.begin() + row * size.x * pixel, size.x * pixel,
                bytes_.begin() + ((origin.y + row) * size_.x + origin.x) * pixel);
  }
  // An empty range is replaced first, or its 0 would count as a row: writing rows 5 to 8 would
  // give 0 to 8.
  if (changed_.begin == changed_.end) changed_ = {origin.y, end.y};
  changed_ = {std::min(changed_.begin, origin.y), std::max(changed_.end, end.y)};
}

void Texture::Resize(glm::ivec2 size) {
  size = glm::max(size, 1);
  if (size == size_) return;
  Decode();
  png_ = std::vector<std::uint8_t>();
  file_.clear();
  const int pixel = bytes_per_pixel();
  std::vector<std::uint8_t> resized(static_cast<std::size_t>(size.x * size.y * pixel));
  const glm::ivec2 kept = glm::min(size, size_);
  for (int row = 0; row < kept.y; ++row) {
    // Old and new rows differ in width, so each side steps by its own.
    std::copy_n(bytes_.begin() + row * size_.x * pixel, kept.x * pixel,
                resized.begin() + row * size.x * pixel);
  }
  bytes_ = std::move(resized);
  size_ = size;
  changed_ = {0, size.y};
}

int Texture::bytes_per_pixel() const {
  // In the order of `Format`; camera targets take no bytes.
  constexpr std::array kByFormat = {4, 1, 2, 0, 0};
  return kByFormat[static_cast<std::size_t>(format_)];
}

std::span<const std::uint8_t> Texture::bytes() const {
  Decode();
  return bytes_;
}

void Texture::ReadRows(Rows rows, int band_rows, const RowBand& take) const {
  // The streaming path gives only whole pictures, so a partial range is decoded and kept.
  if (bytes_.empty() && FromFile() && rows.begin == 0 && rows.end == size_.y) {
    WithFile([&](std::span<const std::uint8_t> file) {
      ReadPictureRows(file, source_, band_rows, take);
    });
    return;
  }
  Decode();
  const auto row_bytes =
      static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(bytes_per_pixel());
  band_rows = std::max(1, band_rows);
  // Rows 0 to 10 in bands of 4 go out as 6 to 10, 2 to 6, then 0 to 2.
  for (int top = rows.end; top > rows.begin; top -= band_rows) {
    const int first = std::max(rows.begin, top - band_rows);
    take(first, top - first,
         std::span(bytes_).subspan(first * row_bytes, (top - first) * row_bytes));
  }
}

Texture::Rows Texture::TakeChangedRows() const { return std::exchange(changed_, {}); }

void Texture::ForgetPixels() const {
  // Assigning a new vector releases the memory, which `clear` would keep.
  if (FromFile()) bytes_ = std::vector<std::uint8_t>();
}

void Texture::Decode() const {
  if (!FromFile() || !bytes_.empty()) return;
  WithFile([this](std::span<const std::uint8_t> file) { bytes_ = DecodePng(file, source_).bytes; });
}

}  // namespace isles
