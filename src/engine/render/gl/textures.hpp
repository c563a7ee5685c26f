#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <utility>
#include <vector>

#include "engine/assets/texture.hpp"
#include "engine/render/gl/handle.hpp"
#include "engine/render/gl/resource_cache.hpp"
#include "engine/render/gl/shaders.hpp"

namespace isles::gl {

// Keeps textures on the graphics card, their colours multiplied by their alpha.
class Textures {
 public:
  struct Copy {
    Handle texture;
    glm::ivec2 size{0};
    Handle framebuffer;  // Of a render texture.
    bool blank = true;   // A render texture that holds nothing.
    std::size_t bytes = 0;
    // Whether it can be dropped: its pixels are still as a file made them.
    bool from_file = false;
    std::uint64_t last_bound = 0;  // A frame.
  };

  Textures();

  // Binds the texture, or plain white for null, after uploading what has changed.
  Copy& Bind(const Texture* texture, TextureUnit unit = kMainUnit);
  // Starts a frame: drops the copies of textures that have died, and of big pictures that have not
  // been shown for a while, which are decoded again from their files should they be needed.
  void NextFrame();
  // Drops the copies of all the big pictures that their files can bring back.
  void DropBigPictures();
  // What the copies take up, mipmaps included.
  std::size_t bytes() const;
  // How many bytes of pictures were uploaded since the last call.
  std::size_t TakeUploadedBytes() { return std::exchange(uploaded_bytes_, 0); }

 private:
  void Upload(const Texture& texture, Texture::Rows rows);

  Texture white_{{1, 1}, Texture::Format::kRgba};
  ResourceCache<Copy> copies_;
  std::vector<std::uint8_t> premultiplied_;
  std::size_t uploaded_bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace isles::gl
