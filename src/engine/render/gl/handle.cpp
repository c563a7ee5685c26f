/*
 * Creates and deletes OpenGL objects through a table of function pairs indexed by kind, so that
 * one class can own them all.
 */
#include "engine/render/gl/handle.hpp"

#include <GLES3/gl3.h>

#include <array>

namespace isles::gl {
namespace {

// Has the shape of the glGen and glDelete functions; programs, which are made singly, are wrapped
// to fit.
struct Lifecycle {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

// In the order of Handle::Kind.
constexpr std::array<Lifecycle, 6> kLifecycles = {{
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); },
     [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
}};

}  // namespace

Handle::Handle(Kind kind) : kind_(kind) {
  kLifecycles[static_cast<std::size_t>(kind_)].create(1, &id_);
}

Handle::~Handle() {
  // A handle that was moved from holds 0 and deletes nothing.
  if (id_ != 0) kLifecycles[static_cast<std::size_t>(kind_)].destroy(1, &id_);
}

// Gives the buffer new storage at each call, so draws already made keep their data.
void Stream(unsigned binding, std::span<const std::byte> bytes) {
  glBufferData(binding, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
}

}  // namespace isles::gl
