#pragma once

#include <cstddef>
#include <span>
#include <utility>

namespace isles::gl {

// Owns one OpenGL object.
class Handle {
 public:
  enum class Kind { kBuffer, kVertexArray, kTexture, kRenderbuffer, kFramebuffer, kProgram };

  Handle() = default;
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    return *this;
  }
  ~Handle();

  // 0 when it owns nothing.
  unsigned id() const { return id_; }

 private:
  Kind kind_ = Kind::kBuffer;
  unsigned id_ = 0;
};

// Replaces the contents of the buffer bound to `binding` with data for one frame.
void Stream(unsigned binding, std::span<const std::byte> bytes);

// OpenGL takes offsets into a bound buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): as GL asks
}

}  // namespace isles::gl
