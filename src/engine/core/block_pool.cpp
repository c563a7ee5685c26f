/*
 * Serves small blocks from one free list per size class and turns to the heap when a list is
 * empty. Freeing pushes a block onto its list, never back to the heap. The lists have no lock, so
 * calls must stay on one thread.
 */
#include "engine/core/block_pool.hpp"

#include <array>
#include <new>

namespace isles {
namespace {

static_assert(kBlockPoolStep % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);
static_assert(kBlockPoolLargest % kBlockPoolStep == 0);

struct FreeBlock {
  FreeBlock* next;
};

// Size 4096 has index 4095 / 32 = 127, the last of 128 lists.
constexpr std::size_t kSizes = kBlockPoolLargest / kBlockPoolStep;

constinit std::array<FreeBlock*, kSizes> free_lists{};

#ifdef __SANITIZE_ADDRESS__
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// The list for blocks of `size`, which a block of that list's size always fits.
std::size_t SizeClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / kBlockPoolStep; }

}  // namespace

void* PoolAllocate(std::size_t size) {
  if (!kPooled || size > kBlockPoolLargest) return ::operator new(size);
  const std::size_t index = SizeClass(size);
  FreeBlock* block = free_lists[index];
  // Allocates the full class size, so the block can later serve any size in it: 33 bytes get 64.
  if (block == nullptr) return ::operator new((index + 1) * kBlockPoolStep);
  free_lists[index] = block->next;
  return block;
}

void PoolFree(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (!kPooled || size > kBlockPoolLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t index = SizeClass(size);
  // The link is stored in the freed block itself.
  free_lists[index] = new (block) FreeBlock{free_lists[index]};
}

}  // namespace isles
