#include "engine/render/gl/textures.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/gl/mip_chain.hpp"

namespace isles::gl {
namespace {

constexpr int kPremultipliedBytes = 1 << 20;
// A big picture that has not been shown for about a minute, such as the ground of the island that
// was left behind, goes; it is decoded again should it be needed. Smaller ones stay, since decoding
// one again, say at the start of the next fight, would cost more than the memory is worth.
constexpr std::uint64_t kFramesKeptUnseen = 3600;
constexpr std::size_t kBigPicture = std::size_t{8} << 20;

struct Layout {
  GLenum storage;
  GLenum channels;
  int bytes_per_pixel;
};

// In the order of Texture::Format.
constexpr std::array<Layout, 5> kLayouts = {{{GL_RGBA8, GL_RGBA, 4},
                                             {GL_R8, GL_RED, 1},
                                             {GL_RG8, GL_RG, 2},
                                             {GL_RGBA8, GL_RGBA, 4},
                                             {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, 4}}};

const Layout& LayoutOf(const Texture& texture) {
  return kLayouts[static_cast<std::size_t>(texture.format())];
}

void SetSampling(const Texture& texture) {
  const auto set = [](GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); };
  const GLint filter = texture.format() == Texture::Format::kDepthTarget ? GL_NEAREST : GL_LINEAR;
  // Blending two levels would double the cost of every read in a software rasteriser.
  set(GL_TEXTURE_MIN_FILTER, texture.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  set(GL_TEXTURE_MAG_FILTER, filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    set(axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (texture.format() != Texture::Format::kAlpha) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    set(channel, GL_RED);
  }
}

Handle FramebufferOf(const Textures::Copy& copy, bool depth) {
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  Handle framebuffer(Handle::Kind::kFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.id());
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                         GL_TEXTURE_2D, copy.texture.id(), 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
  return framebuffer;
}

Textures::Copy Allocate(const Texture& texture) {
  const glm::ivec2 size = texture.size();
  const int levels = texture.mipmapped ? MipChain::LevelCount(size) : 1;
  std::size_t bytes = 0;
  for (int level = 0; level < levels; ++level) {
    const glm::ivec2 level_size = MipChain::LevelSize(size, level);
    bytes +=
        static_cast<std::size_t>(level_size.x * level_size.y * LayoutOf(texture).bytes_per_pixel);
  }
  Textures::Copy copy{.texture = Handle(Handle::Kind::kTexture), .size = size, .bytes = bytes};
  glBindTexture(GL_TEXTURE_2D, copy.texture.id());
  glTexStorage2D(GL_TEXTURE_2D, levels, LayoutOf(texture).storage, size.x, size.y);
  SetSampling(texture);
  if (texture.bytes_per_pixel() == 0) {
    copy.framebuffer = FramebufferOf(copy, texture.format() == Texture::Format::kDepthTarget);
  }
  return copy;
}

// Each channel's value times each opacity, rounded: a big page is premultiplied by looking them up.
using ProductTable = std::array<std::array<std::uint8_t, 256>, 256>;

const ProductTable& TimesOpacity() {
  static const ProductTable table = [] {
    ProductTable products{};
    for (unsigned opacity = 0; opacity < 256; ++opacity) {
      for (unsigned value = 0; value < 256; ++value) {
        products[opacity][value] = static_cast<std::uint8_t>((value * opacity + 127) / 255);
      }
    }
    return products;
  }();
  return table;
}

}  // namespace

Textures::Textures() {
  constexpr std::array<std::uint8_t, 4> kWhite = {255, 255, 255, 255};
  white_.Write({0, 0}, {1, 1}, kWhite);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Textures::Copy& Textures::Bind(const Texture* texture, TextureUnit unit) {
  if (texture == nullptr) texture = &white_;
  Copy& copy = copies_[*texture];
  Texture::Rows rows = texture->TakeChangedRows();
  glActiveTexture(GL_TEXTURE0 + unit);
  if (copy.size != texture->size()) {
    copy = Allocate(*texture);
    rows = {0, copy.size.y};
  }
  glBindTexture(GL_TEXTURE_2D, copy.texture.id());
  if (rows.begin < rows.end && texture->bytes_per_pixel() > 0) Upload(*texture, rows);
  copy.from_file = texture->FromFile();
  copy.last_bound = frame_;
  return copy;
}

void Textures::NextFrame() {
  ++frame_;
  copies_.Drop([this](const Copy& copy) {
    return copy.from_file && copy.bytes >= kBigPicture &&
           frame_ - copy.last_bound > kFramesKeptUnseen;
  });
}

void Textures::DropBigPictures() {
  copies_.Drop([](const Copy& copy) { return copy.from_file && copy.bytes >= kBigPicture; });
}

std::size_t Textures::bytes() const {
  std::size_t total = 0;
  copies_.ForEach([&total](const Copy& copy) { total += copy.bytes; });
  return total;
}

void Textures::Upload(const Texture& texture, Texture::Rows rows) {
  const int width = texture.size().x;
  const auto stride =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(texture.bytes_per_pixel());
  const GLenum channels = LayoutOf(texture).channels;
  const bool premultiply = texture.format() == Texture::Format::kRgba;
  std::optional<MipChain> mips;
  if (texture.mipmapped) {
    // Each smaller level is made again from the whole picture.
    rows = {0, texture.size().y};
    mips.emplace(texture.size(), texture.bytes_per_pixel(),
                 [&](int level, int row, std::span<const std::uint8_t> pixels) {
                   glTexSubImage2D(GL_TEXTURE_2D, level, 0, row,
                                   MipChain::LevelSize(texture.size(), level).x, 1, channels,
                                   GL_UNSIGNED_BYTE, pixels.data());
                 });
  }
  // A few rows at a time, so that a big picture needs no second copy of itself in main memory,
  // nor, when it comes from a file, a first.
  const int band = premultiply ? std::max(1, kPremultipliedBytes / width / 4) : rows.end;
  texture.ReadRows(rows, band, [&](int first, int count, std::span<const std::uint8_t> bytes) {
    if (premultiply) {
      premultiplied_.resize(bytes.size());
      // Through locals: a store of a byte could change any member as far as the compiler knows.
      const ProductTable& products = TimesOpacity();
      const std::uint8_t* from = bytes.data();
      std::uint8_t* to = premultiplied_.data();
      for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const std::uint8_t opacity = from[pixel + 3];
        const std::array<std::uint8_t, 256>& times = products[opacity];
        to[pixel] = times[from[pixel]];
        to[pixel + 1] = times[from[pixel + 1]];
        to[pixel + 2] = times[from[pixel + 2]];
        to[pixel + 3] = opacity;
      }
      bytes = premultiplied_;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, count, channels, GL_UNSIGNED_BYTE,
                    bytes.data());
    if (!mips) return;
    for (int row = count - 1; row >= 0; --row) {
      mips->Add(first + row, bytes.subspan(static_cast<std::size_t>(row) * stride, stride));
    }
  });
  uploaded_bytes_ += static_cast<std::size_t>(rows.end - rows.begin) * stride;
  texture.ForgetPixels();
}

}  // namespace isles::gl
