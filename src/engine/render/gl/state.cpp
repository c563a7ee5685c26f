/*
 * Sets every switch on each call, so a draw inherits nothing from the one before it.
 */
#include "engine/render/gl/state.hpp"

#include <GLES3/gl3.h>

namespace isles::gl {

void State::Apply() const {
  const auto set = [](GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); };
  set(GL_DEPTH_TEST, depth_test);
  set(GL_BLEND, blend || under);
  set(GL_CULL_FACE, cull_back);
  glDepthMask(depth_write);
  glColorMask(color_write, color_write, color_write, color_write);
  glDepthFunc(GL_LEQUAL);
  // Where the target's alpha is 0.25, the new colour is added at 0.75.
  if (under) {
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glFrontFace(GL_CW);  // The engine's space is left-handed.
}

}  // namespace isles::gl
