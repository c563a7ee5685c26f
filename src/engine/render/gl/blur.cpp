/*
 * Begin sizes two small pictures and gives a scene target twice as large each way; Finish shrinks
 * the scene into `front_`, smears it sideways into `back_` and upright into `front_` again, then
 * stretches it over the output. Begin has to come first, as it sets the sizes.
 */
#include "engine/render/gl/blur.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/shaders.hpp"
#include "engine/render/gl/state.hpp"
#include "engine/render/gl/textures.hpp"

namespace isles::gl {
namespace {

// The blur is as soft on every screen, because it always works at this height.
constexpr int kHeight = 180;

}  // namespace

Target Blur::Begin(const Target& output) {
  // Keeps the output's shape: 1920 by 1080 gives 180 * 1920 / 1080 = 320 across.
  const glm::ivec2 size(std::max(1, kHeight * output.size.x / output.size.y), kHeight);
  front_.Resize(size);
  back_.Resize(size);
  return scene_.Prepare(size * 2, 0);
}

void Blur::Finish(const Target& scene, const Target& output) {
  scene.CopyTo(TargetOf(front_));
  Smear(front_, back_, {1.0F, 0.0F});
  Smear(back_, front_, {0.0F, 1.0F});
  TargetOf(front_).CopyTo(output);
}

Target Blur::TargetOf(const RenderTexture& texture) {
  return {textures_.Bind(&texture).framebuffer.id(), texture.size()};
}

void Blur::Smear(const RenderTexture& from, const RenderTexture& to, glm::vec2 direction) {
  TargetOf(to).Bind();
  // Bound last, because TargetOf has just bound `to` in the same way.
  textures_.Bind(&from);
  const glm::vec2 step = direction / glm::vec2(from.size());
  glUniform4f(shaders_.UseBlur().step, step.x, step.y, 0.0F, 0.0F);
  State{}.Apply();
  glBindVertexArray(no_vertices_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace isles::gl
