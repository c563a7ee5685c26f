#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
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
  };

  Textures();

  // Binds the texture, or plain white for null, after uploading what has changed.
  Copy& Bind(const Texture* texture, TextureUnit unit = kMainUnit);
  void DropDead() { copies_.DropDead(); }

 private:
  void Upload(const Texture& texture, Texture::Rows rows);

  Texture white_{{1, 1}, Texture::Format::kRgba};
  ResourceCache<Copy> copies_;
  std::vector<std::uint8_t> premultiplied_;
};

}  // namespace isles::gl
