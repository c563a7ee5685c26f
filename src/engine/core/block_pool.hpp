#pragma once

#include <cstddef>

namespace isles {

// Free lists of small blocks, one for each size rounded up to `kBlockPoolStep` bytes, for what is
// made and freed many times a frame on the main thread (routine frames and their handles' counts).
// A freed block waits for the next of its size; the blocks stay reachable from the lists, so a
// process that runs many games one after another holds only as many as were ever used at once.
// Bigger blocks, and every block under AddressSanitizer (so that a use after free is still
// caught), go straight to the heap.
inline constexpr std::size_t kBlockPoolStep = 32;
inline constexpr std::size_t kBlockPoolLargest = 4096;

void* PoolAllocate(std::size_t size);
// `size` is the one that the block was allocated with.
void PoolFree(void* block, std::size_t size) noexcept;

// For `std::allocate_shared`.
template <typename T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  explicit PoolAllocator(const PoolAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(PoolAllocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { PoolFree(block, count * sizeof(T)); }

  template <typename U>
  bool operator==(const PoolAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace isles
