/*
 * Makes framebuffers to draw into, and binds, copies and reads them. A Surface owns the buffers,
 * while the Target it hands out holds only an id and a size, so a Target is good only until its
 * Surface rebuilds or dies. The methods leave their framebuffer bound, so a caller binds its own
 * again before drawing.
 */
#include "engine/render/gl/surface.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace isles::gl {
namespace {

// Attaches to whichever framebuffer is bound, so that must be bound first; the caller keeps the
// handle for as long as it draws there.
Handle AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  Handle buffer(Handle::Kind::kRenderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
  return buffer;
}

}  // namespace

Handle AttachDepth(glm::ivec2 size, int samples) {
  return AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size, samples);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(const Target& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  // Samples can be resolved only between rectangles of the same size, so a multisampled target
  // needs `other` to match it.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                    size == other.size ? GL_NEAREST : GL_LINEAR);
}

bool Target::HasAlpha() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  GLint bits = 0;
  // The window has no colour attachment to ask about, so its back buffer is named instead.
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER,
                                        framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0,
                                        GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &bits);
  return bits > 0;
}

Image Target::Read() const {
  Image image;
  Read(image);
  return image;
}

void Target::Read(Image& picture) const {
  picture.size = size;
  picture.bytes.resize(static_cast<std::size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
}

Target Surface::Prepare(glm::ivec2 size, int samples, bool with_depth) {
  if (size != size_ || with_depth != with_depth_) {
    // A new framebuffer starts with no attachments, so no depth buffer lingers when `with_depth`
    // turns false.
    framebuffer_ = Handle(Handle::Kind::kFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    color_ = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    depth_ = with_depth ? AttachDepth(size, samples) : Handle();
    with_depth_ = with_depth;
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // A size of zero after a failure makes the next call for a real size build again, not return
    // the broken framebuffer.
    size_ = complete ? size : glm::ivec2(0);
    if (!complete) {
      throw std::runtime_error(
          fmt::format("the graphics card cannot draw a picture of {} x {}", size.x, size.y));
    }
  }
  return {framebuffer_.id(), size};
}

}  // namespace isles::gl
