#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/image.hpp"
#include "engine/render/gl/handle.hpp"

namespace isles::gl {

// Somewhere to draw, owned elsewhere. Framebuffer 0 is the window.
struct Target {
  // Draws go here from now on.
  void Bind() const;
  // Resolves samples when the sizes agree, and scales smoothly when they do not.
  void CopyTo(const Target& other) const;
  // Whether its pixels keep their alpha.
  bool HasAlpha() const;
  Image Read() const;
  // The same into `picture`, whose memory it reuses.
  void Read(Image& picture) const;

  unsigned framebuffer = 0;
  glm::ivec2 size{0};
};

// Gives the bound framebuffer a new depth buffer.
Handle AttachDepth(glm::ivec2 size, int samples);

// Colour and depth buffers off the screen.
class Surface {
 public:
  // Keeps its buffers while the size and the need of depth stay the same. Throws when the card
  // cannot hold them. With `samples` 0 it is not multisampled.
  Target Prepare(glm::ivec2 size, int samples, bool with_depth = true);

 private:
  Handle framebuffer_;
  Handle color_;
  Handle depth_;
  glm::ivec2 size_{0};
  bool with_depth_ = false;
};

}  // namespace isles::gl
