/*
 * Keeps a ring of two fences, so the third Flush waits for the fence of the first before it reuses
 * that slot.
 */
#include "engine/render/gl/flush_pacer.hpp"

#include <GLES3/gl3.h>

namespace isles::gl {

FlushPacer::~FlushPacer() {
  for (void* fence : fences_) {
    if (fence != nullptr) glDeleteSync(static_cast<GLsync>(fence));
  }
}

void FlushPacer::Flush() {
  void*& slot = fences_[oldest_];
  if (slot != nullptr) {
    const auto fence = static_cast<GLsync>(slot);
    // Needs no flush flag, because a glFlush followed the fence when it was set.
    glClientWaitSync(fence, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(fence);
  }
  slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  oldest_ = (oldest_ + 1) % kMostWaiting;
}

}  // namespace isles::gl
