// Zero-filled memory blocks whose handle is their address, with a registry of
// live blocks so that releasing a block twice, or a pointer that never was a
// block, is answered with the handle instead of corrupting the heap.
#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include "host/gdi.h"

namespace {

// No block the game makes comes near this; larger requests are refused.
constexpr size_t kLargestBlock = size_t(1) << 30;

struct BlockRegistry {
  std::mutex Lock;
  std::unordered_set<void*> Live;
};

BlockRegistry& Registry() {
  static BlockRegistry* registry = new BlockRegistry;  // outlives every static destructor
  return *registry;
}

void* AllocateBlock(size_t bytes) {
  if (bytes > kLargestBlock) return nullptr;
  void* block = std::calloc(1, bytes == 0 ? 1 : bytes);
  if (!block) return nullptr;
  BlockRegistry& registry = Registry();
  std::lock_guard<std::mutex> guard(registry.Lock);
  registry.Live.insert(block);
  return block;
}

// Null on success or for null; the handle itself when it is not a live block.
void* FreeBlock(void* block) {
  if (!block) return nullptr;
  BlockRegistry& registry = Registry();
  {
    std::lock_guard<std::mutex> guard(registry.Lock);
    if (registry.Live.erase(block) == 0) return block;
  }
  std::free(block);
  return nullptr;
}

}  // namespace

// Every block is fixed and zero-filled, whatever the flags ask for.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
  (void)flags;
  return AllocateBlock(bytes);
}

HGLOBAL GlobalFree(HGLOBAL block) { return FreeBlock(block); }

HLOCAL LocalAlloc(UINT flags, size_t bytes) {
  (void)flags;
  return AllocateBlock(bytes);
}

HLOCAL LocalFree(HLOCAL block) { return FreeBlock(block); }
