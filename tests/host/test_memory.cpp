// Memory blocks: zero-filled, refused when absurd, and safe to release twice.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "host/gdi.h"

TEST(MemoryBlocks, AreZeroFilledAndReleasedOnce) {
  for (auto [alloc, release] :
       {std::pair{&GlobalAlloc, &GlobalFree}, std::pair{&LocalAlloc, &LocalFree}}) {
    auto* block = static_cast<BYTE*>(alloc(GMEM_ZEROINIT, 4096));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(block[i], 0) << "byte " << i;
    EXPECT_EQ(release(block), nullptr);
    EXPECT_EQ(release(block), block) << "a second release must hand the block back";
  }
}

TEST(MemoryBlocks, ForeignAndNullHandlesAreAnswered) {
  int onStack = 0;
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  EXPECT_EQ(LocalFree(nullptr), nullptr);
  EXPECT_EQ(GlobalFree(&onStack), &onStack);
  HGLOBAL empty = GlobalAlloc(GMEM_FIXED, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(GlobalFree(empty), nullptr);
}

TEST(MemoryBlocks, AbsurdSizesAreRefused) {
  EXPECT_EQ(GlobalAlloc(GMEM_ZEROINIT, SIZE_MAX), nullptr);
  EXPECT_EQ(GlobalAlloc(GMEM_ZEROINIT, size_t(1) << 40), nullptr);
  EXPECT_EQ(LocalAlloc(LMEM_ZEROINIT, SIZE_MAX / 2), nullptr);
}

TEST(MemoryBlocks, ThreadsMayAllocateAndReleaseTogether) {
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &failures] {
      for (int i = 0; i < 2000; ++i) {
        HGLOBAL block = GlobalAlloc(GMEM_ZEROINIT, 16 + i % 64);
        if (!block || GlobalFree(block) != nullptr) ++failures[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int count : failures) EXPECT_EQ(count, 0);
}
