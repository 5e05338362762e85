// Expanding 8-bit indices through a colour table into ARGB pixels: every width
// (the four-at-a-time loop and its tail), source pitch and destination pitch.
#include <gtest/gtest.h>

#include <vector>

#include "formats/expand.h"

namespace {

TEST(Expand, LookupIsOpaqueArgbInRgbquadByteOrder) {
  RGBQUAD table[256] = {};
  table[7] = RGBQUAD{0x30, 0x20, 0x10, 0x99};  // blue, green, red, reserved
  uint32_t lookup[256];
  BuildColorLookup(table, lookup);
  EXPECT_EQ(lookup[7], 0xFF102030u);
  EXPECT_EQ(lookup[0], 0xFF000000u);
}

TEST(Expand, EveryPixelOfEveryWidthGoesThroughTheTable) {
  uint32_t lookup[256];
  for (int i = 0; i < 256; ++i) lookup[i] = 0xFF000000u | uint32_t(i * 0x010203);
  for (int width = 1; width <= 11; ++width) {
    const int height = 3, srcPitch = width + 5, destPitch = width + 2;
    std::vector<BYTE> src(size_t(srcPitch * height));
    for (size_t i = 0; i < src.size(); ++i) src[i] = BYTE(i * 37 + 11);
    const uint32_t untouched = 0x12345678u;
    std::vector<uint32_t> dest(size_t(destPitch * height), untouched);
    ExpandIndices(src.data(), srcPitch, width, height, lookup, dest.data(), destPitch);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < destPitch; ++x) {
        uint32_t want = x < width ? lookup[src[size_t(y * srcPitch + x)]] : untouched;
        ASSERT_EQ(dest[size_t(y * destPitch + x)], want)
            << "width " << width << " at " << x << "," << y;
      }
    }
  }
}

TEST(Expand, EmptyAreaWritesNothing) {
  uint32_t lookup[256] = {};
  BYTE src[4] = {1, 2, 3, 4};
  uint32_t dest[4] = {5, 5, 5, 5};
  ExpandIndices(src, 4, 0, 1, lookup, dest, 4);
  ExpandIndices(src, 4, 4, 0, lookup, dest, 4);
  ExpandIndices(src, 4, -3, 1, lookup, dest, 4);
  for (uint32_t pixel : dest) EXPECT_EQ(pixel, 5u);
}

}  // namespace
