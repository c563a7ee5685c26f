/*
 * Sets up a scene picture with a depth buffer, and runs full-screen shader passes from it into the
 * output, by way of two small pictures for the blur. Both kinds of filter share `scene_`, so a
 * Begin has to be followed by its own Finish before the other kind begins.
 */
#include "engine/render/gl/filters.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/shaders.hpp"
#include "engine/render/gl/state.hpp"
#include "engine/render/gl/textures.hpp"

namespace isles::gl {
namespace {

// The blur is as soft on every screen, because it always works at this height.
constexpr int kBlurHeight = 180;

}  // namespace

Target Filters::BeginBlur(const Target& output) {
  const glm::ivec2 size(std::max(1, kBlurHeight * output.size.x / output.size.y), kBlurHeight);
  front_.Resize(size);
  back_.Resize(size);
  return SceneTarget(size * 2);
}

void Filters::FinishBlur(const Target& output) {
  TargetOf(scene_).CopyTo(TargetOf(front_));
  // A pass can't read the picture it draws into, so the two passes go back and forth between two.
  Run(shaders_.UseBlur(), front_, TargetOf(back_), {1.0F, 0.0F});
  Run(shaders_.UseBlur(), back_, TargetOf(front_), {0.0F, 1.0F});
  TargetOf(front_).CopyTo(output);
}

void Filters::FinishSmoothEdges(const Target& output, bool beneath) {
  Run(shaders_.UseEdges(), scene_, output, {1.0F, 1.0F}, beneath);
}

Target Filters::SceneTarget(glm::ivec2 size) {
  // The check for no depth buffer covers a first size of 1 by 1, which `scene_` already has.
  const bool changed = scene_.size() != size || scene_depth_.id() == 0;
  scene_.Resize(size);
  Target target = TargetOf(scene_);
  if (changed) {
    target.Bind();
    scene_depth_ = AttachDepth(size, 0);
  }
  return target;
}

Target Filters::TargetOf(const RenderTexture& texture) {
  return {textures_.Bind(&texture).framebuffer.id(), texture.size()};
}

void Filters::Run(const Program& program, const RenderTexture& from, const Target& to,
                  glm::vec2 texels, bool beneath) {
  to.Bind();
  textures_.Bind(&from);
  // The size of a texel as a share of the picture: {1, 0} on 320 by 180 gives {1/320, 0}.
  const glm::vec2 step = texels / glm::vec2(from.size());
  glUniform4f(program.step, step.x, step.y, 0.0F, 0.0F);
  State{.under = beneath}.Apply();
  glBindVertexArray(no_vertices_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace isles::gl
