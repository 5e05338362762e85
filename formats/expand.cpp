// Turning 8-bit indices into 32-bit ARGB pixels through a colour table: the
// inner loop of every present and of the screenshot writer.
#include "formats/expand.h"

#include <cstddef>
#include <cstring>

void BuildColorLookup(const RGBQUAD* table, uint32_t lookup[256]) {
  for (int i = 0; i < 256; ++i) {
    const RGBQUAD& c = table[i];
    lookup[i] = 0xFF000000u | (uint32_t(c.rgbRed) << 16) | (uint32_t(c.rgbGreen) << 8) |
                uint32_t(c.rgbBlue);
  }
}

namespace {

// One row: four indices are read as one 32-bit word (the first pixel in the
// lowest byte, as the bytes lie in memory on a little-endian machine).
// Out of line on purpose: inlined into ExpandIndices, its loop shares the
// registers of the loop over the rows and outgrows one 64-byte line of code
// (70 bytes from GCC 12, 59 on its own); this file's loops start on a line
// (CMakeLists.txt), so wherever the linker puts the file the loop runs from
// one line (tests/layout/).
__attribute__((noinline)) void ExpandRow(const BYTE* src, int width, const uint32_t* lookup,
                                         uint32_t* dest) {
  int x = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  for (; x + 4 <= width; x += 4) {
    uint32_t four;
    std::memcpy(&four, src + x, sizeof four);
    dest[x] = lookup[four & 0xFF];
    dest[x + 1] = lookup[(four >> 8) & 0xFF];
    dest[x + 2] = lookup[(four >> 16) & 0xFF];
    dest[x + 3] = lookup[four >> 24];
  }
#endif
  for (; x < width; ++x) dest[x] = lookup[src[x]];
}

}  // namespace

void ExpandIndices(const BYTE* src, int srcPitch, int width, int height, const uint32_t lookup[256],
                   uint32_t* dest, int destPitchPixels) {
  if (width <= 0 || height <= 0) return;
  for (int y = 0; y < height; ++y) {
    ExpandRow(src + static_cast<ptrdiff_t>(y) * srcPitch, width, lookup,
              dest + static_cast<ptrdiff_t>(y) * destPitchPixels);
  }
}
