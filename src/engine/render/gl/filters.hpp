#pragma once

#include "engine/assets/texture.hpp"
#include "engine/render/gl/surface.hpp"

namespace isles::gl {

class Shaders;
class Textures;
struct Program;

// Passes over a whole picture. The scene is drawn into the target that a `Begin` gives, and the
// matching `Finish` filters it into the output.
class Filters {
 public:
  Filters(Shaders& shaders, Textures& textures) : shaders_(shaders), textures_(textures) {}

  // The scene is drawn small, so a blurred frame is cheaper than a sharp one and leaves time for
  // the large panels that stand in front of it.
  Target BeginBlur(const Target& output);
  void FinishBlur(const Target& output);

  Target BeginSmoothEdges(const Target& output) { return SceneTarget(output.size); }
  // With `beneath`, the smoothed scene goes under what the output holds, which must have been
  // drawn onto clear black with premultiplied alpha.
  void FinishSmoothEdges(const Target& output, bool beneath = false);

 private:
  Target SceneTarget(glm::ivec2 size);
  Target TargetOf(const RenderTexture& texture);
  void Run(const Program& program, const RenderTexture& from, const Target& to, glm::vec2 texels,
           bool beneath = false);

  Shaders& shaders_;
  Textures& textures_;
  Handle no_vertices_{Handle::Kind::kVertexArray};
  RenderTexture scene_{{1, 1}};
  Handle scene_depth_;
  RenderTexture front_{{1, 1}};
  RenderTexture back_{{1, 1}};
};

}  // namespace isles::gl
