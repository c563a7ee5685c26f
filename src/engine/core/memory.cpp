/*
 * Tunes how the glibc allocator keeps or returns freed memory; with another C library both
 * functions do nothing.
 */
#include "engine/core/memory.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace isles {

void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace isles
