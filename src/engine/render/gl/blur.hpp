#pragma once

#include "engine/assets/texture.hpp"
#include "engine/render/gl/surface.hpp"

namespace isles::gl {

class Shaders;
class Textures;

// Draws a scene out of focus. The scene is drawn small, so a blurred frame is cheaper than a
// sharp one and leaves time for the large panels that stand in front of it.
class Blur {
 public:
  Blur(Shaders& shaders, Textures& textures) : shaders_(shaders), textures_(textures) {}

  // Where to draw the scene that is meant for `output`.
  Target Begin(const Target& output);
  void Finish(const Target& scene, const Target& output);

 private:
  Target TargetOf(const RenderTexture& texture);
  void Smear(const RenderTexture& from, const RenderTexture& to, glm::vec2 direction);

  Shaders& shaders_;
  Textures& textures_;
  Handle no_vertices_{Handle::Kind::kVertexArray};
  Surface scene_;
  RenderTexture front_{{1, 1}};
  RenderTexture back_{{1, 1}};
};

}  // namespace isles::gl
