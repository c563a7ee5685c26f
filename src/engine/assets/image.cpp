#include "engine/assets/image.hpp"

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/error.hpp"

namespace isles {
namespace {

constexpr std::size_t kChannels = 4;

[[noreturn]] void FailToDecode(std::string_view source) {
  throw LoadError(fmt::format("{}: not a sound picture", source));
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

bool IsPng(std::span<const std::uint8_t> picture) {
  constexpr std::size_t kSignature = 8;
  return picture.size() >= kSignature && png_sig_cmp(picture.data(), 0, kSignature) == 0;
}

// A PNG read a row at a time. libpng reports a damaged file by jumping back to the `setjmp` of
// the call that met it, so each call keeps its state in members, none on its own stack.
class PngReader {
 public:
  explicit PngReader(std::span<const std::uint8_t> file)
      : file_(file),
        png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning)),
        info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {}

  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // Reads the header and asks for 8-bit RGBA rows. False when the file is damaged.
  bool Begin() {
    if (info_ == nullptr) return false;
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_set_read_fn(png_, this, ReadBytes);
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    size_ = {static_cast<int>(png_get_image_width(png_, info_)),
             static_cast<int>(png_get_image_height(png_, info_))};
    return png_get_rowbytes(png_, info_) == static_cast<std::size_t>(size_.x) * kChannels;
  }

  // An interlaced file gives its rows only after the last pass, so it is read whole.
  bool interlaced() const { return passes_ > 1; }
  glm::ivec2 size() const { return size_; }

  // Reads the next row from the top. False when the file is damaged.
  bool ReadRow(std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_read_row(png_, row, nullptr);
    return true;
  }

  // `rows` point at every row, from the top.
  bool ReadWhole(png_bytepp rows) {
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_read_image(png_, rows);
    return true;
  }

 private:
  // Quietly: the caller names the file in what it throws.
  [[noreturn]] static void JumpBack(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
  }
  static void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

  static void ReadBytes(png_structp png, png_bytep into, std::size_t count) {
    auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > reader.file_.size() - reader.read_) png_error(png, "the file ends early");
    std::memcpy(into, reader.file_.data() + reader.read_, count);
    reader.read_ += count;
  }

  std::span<const std::uint8_t> file_;
  std::size_t read_ = 0;
  png_structp png_;
  png_infop info_;
  int passes_ = 1;
  glm::ivec2 size_{0};
};

bool IsJpeg(std::span<const std::uint8_t> picture) {
  return picture.size() >= 3 && picture[0] == 0xFF && picture[1] == 0xD8 && picture[2] == 0xFF;
}

// A JPEG read a row at a time, as RGBA. Like libpng, libjpeg reports a damaged file by jumping
// back to the `setjmp` of the call that met it.
class JpegReader {
 public:
  explicit JpegReader(std::span<const std::uint8_t> file) {
    jpeg_.err = jpeg_std_error(&errors_.manager);
    errors_.manager.error_exit = JumpBack;
    // A warning is of damaged data, which would be shown as grey: the file is refused instead.
    errors_.manager.emit_message = [](j_common_ptr jpeg, int level) {
      if (level < 0) JumpBack(jpeg);
    };
    jpeg_create_decompress(&jpeg_);
    jpeg_mem_src(&jpeg_, file.data(), static_cast<unsigned long>(file.size()));
  }

  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

  // Reads the header and starts the rows. False when the file is damaged.
  bool Begin() {
    if (setjmp(errors_.back) != 0) return false;
    jpeg_read_header(&jpeg_, TRUE);
    jpeg_.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg_);
    return jpeg_.output_components == static_cast<int>(kChannels);
  }

  glm::ivec2 size() const {
    return {static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height)};
  }

  // Reads the next row from the top. False when the file is damaged.
  bool ReadRow(std::uint8_t* row) {
    if (setjmp(errors_.back) != 0) return false;
    JSAMPROW rows[] = {row};
    return jpeg_read_scanlines(&jpeg_, rows, 1) == 1;
  }

 private:
  struct Errors {
    jpeg_error_mgr manager;  // First, so that libjpeg's pointer to it points at all of this.
    std::jmp_buf back;
  };

  // Quietly: the caller names the file in what it throws.
  [[noreturn]] static void JumpBack(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<Errors*>(jpeg->err)->back, 1);
  }

  Errors errors_{};
  jpeg_decompress_struct jpeg_{};
};

// Bands of a picture that is whole in memory, top first, as a file would give them.
void HandOverBands(const Image& image, int band_rows, const RowBand& take) {
  const auto row_bytes = static_cast<std::size_t>(image.size.x) * kChannels;
  for (int top = image.size.y; top > 0; top -= band_rows) {
    const int first = std::max(0, top - band_rows);
    take(first, top - first,
         std::span(image.bytes).subspan(first * row_bytes, (top - first) * row_bytes));
  }
}

Image DecodeWholePng(std::span<const std::uint8_t> png, std::string_view source) {
  PngReader reader(png);
  if (!reader.Begin()) FailToDecode(source);
  Image image{reader.size(), {}};
  const auto row_bytes = static_cast<std::size_t>(image.size.x) * kChannels;
  image.bytes.resize(row_bytes * static_cast<std::size_t>(image.size.y));
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.size.y));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    rows[y] = image.bytes.data() + (rows.size() - 1 - y) * row_bytes;
  }
  if (!reader.ReadWhole(rows.data())) FailToDecode(source);
  return image;
}

// Hands over a picture whose rows `read_row(row_from_the_top, into)` gives from the top down,
// holding no more of it than one band.
template <typename ReadRow>
void HandOverRowsFromTheTop(glm::ivec2 size, int band_rows, ReadRow read_row, const RowBand& take) {
  const auto row_bytes = static_cast<std::size_t>(size.x) * kChannels;
  std::vector<std::uint8_t> band(row_bytes * static_cast<std::size_t>(std::min(band_rows, size.y)));
  for (int top = size.y; top > 0; top -= band_rows) {
    const int first = std::max(0, top - band_rows);
    // The file's rows come from the top down and the band's go from the bottom up.
    for (int row = top; row-- > first;) {
      read_row(size.y - 1 - row, band.data() + (row - first) * row_bytes);
    }
    take(first, top - first, std::span(band).first((top - first) * row_bytes));
  }
}

// The rows of a reader that has begun, which gives them from the top down.
template <typename Reader>
void HandOverRowsOf(Reader& reader, std::string_view source, int band_rows, const RowBand& take) {
  HandOverRowsFromTheTop(
      reader.size(), band_rows,
      [&](int /*row*/, std::uint8_t* into) {
        if (!reader.ReadRow(into)) FailToDecode(source);
      },
      take);
}

void ReadPngRows(std::span<const std::uint8_t> png, std::string_view source, int band_rows,
                 const RowBand& take) {
  PngReader reader(png);
  if (!reader.Begin()) FailToDecode(source);
  if (reader.interlaced()) {
    HandOverBands(DecodeWholePng(png, source), band_rows, take);
    return;
  }
  HandOverRowsOf(reader, source, band_rows, take);
}

void ReadJpegRows(std::span<const std::uint8_t> jpeg, std::string_view source, int band_rows,
                  const RowBand& take) {
  JpegReader reader(jpeg);
  if (!reader.Begin()) FailToDecode(source);
  HandOverRowsOf(reader, source, band_rows, take);
}

using StbPixels = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

// Any other kind of picture that the decoder knows, whole and from the top down.
StbPixels DecodeOther(std::span<const std::uint8_t> picture, std::string_view source,
                      glm::ivec2& size) {
  StbPixels pixels(stbi_load_from_memory(picture.data(), static_cast<int>(picture.size()), &size.x,
                                         &size.y, nullptr, kChannels),
                   stbi_image_free);
  if (!pixels) FailToDecode(source);
  return pixels;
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

void ReadPictureRows(std::span<const std::uint8_t> picture, std::string_view source, int band_rows,
                     const RowBand& take) {
  band_rows = std::max(1, band_rows);
  if (IsPng(picture)) {
    ReadPngRows(picture, source, band_rows, take);
    return;
  }
  if (IsJpeg(picture)) {
    ReadJpegRows(picture, source, band_rows, take);
    return;
  }
  // Whole, since the decoder knows no other way, but with no flipped copy beside it.
  glm::ivec2 size;
  const StbPixels pixels = DecodeOther(picture, source, size);
  const auto row_bytes = static_cast<std::size_t>(size.x) * kChannels;
  HandOverRowsFromTheTop(
      size, band_rows,
      [&](int row, std::uint8_t* into) {
        std::copy_n(pixels.get() + static_cast<std::size_t>(row) * row_bytes, row_bytes, into);
      },
      take);
}

glm::ivec2 PictureSize(const std::filesystem::path& file, std::string_view source) {
  glm::ivec2 size;
  if (stbi_info(file.c_str(), &size.x, &size.y, nullptr) == 0) FailToDecode(source);
  return size;
}

Image DecodePng(std::span<const std::uint8_t> png, std::string_view source) {
  if (IsPng(png)) return DecodeWholePng(png, source);
  if (IsJpeg(png)) {
    JpegReader reader(png);
    if (!reader.Begin()) FailToDecode(source);
    Image image{reader.size(), {}};
    const auto row_bytes = static_cast<std::size_t>(image.size.x) * kChannels;
    image.bytes.resize(row_bytes * static_cast<std::size_t>(image.size.y));
    for (auto row = static_cast<std::size_t>(image.size.y); row-- > 0;) {
      if (!reader.ReadRow(image.bytes.data() + row * row_bytes)) FailToDecode(source);
    }
    return image;
  }
  glm::ivec2 size;
  const StbPixels pixels = DecodeOther(png, source, size);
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
