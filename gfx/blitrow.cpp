// Colour-keyed copies: one decision per pixel, taken for 8, 16 or 32 pixels at
// once, so runs that are wholly opaque or wholly transparent cost one test.
// Rows at least one block wide end with a block that overlaps the one before:
// blending a byte a second time with the same source changes nothing.
#include "gfx/blitrow.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZORVITES_X86_BLOCKS 1
#endif

namespace {

// The block loop covers whole groups of 8 and the byte loop the rest, so no row is too narrow; a
// width of zero or less writes nothing.
inline void TransRowPortable(BYTE* dest, const BYTE* src, int width, BYTE transColor) {
  const uint64_t ones = 0x0101010101010101ull, low7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t key = ones * transColor;
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    uint64_t s, d;
    std::memcpy(&s, src + i, 8);
    uint64_t x = s ^ key;
    // Adding 0x7F to the low seven bits carries into bit 7 exactly when they are not zero, and
    // never into the next byte; OR-ing x catches a difference in bit 7 alone. A byte of x that is
    // 0x01 gives 0x80, 0x80 gives 0xFF and 0x00 gives 0x7F, so after the mask only the equal byte
    // is 0.
    uint64_t opaque = (((x & low7) + low7) | x) & ~low7;  // bit 7 of each byte that differs
    if (opaque == 0) continue;
    // The shift leaves 0 or 1 in each byte, so the product cannot carry from one byte to the next.
    uint64_t keep = (opaque >> 7) * 0xFF;  // 0xFF in each byte taken from the source
    if (keep != ~0ull) {
      std::memcpy(&d, dest + i, 8);
      s = (d & ~keep) | (s & keep);
    }
    std::memcpy(dest + i, &s, 8);
  }
  for (; i < width; ++i)
    if (src[i] != transColor) dest[i] = src[i];
}

void TransRowsPortable(BYTE* dest, ptrdiff_t destPitch, const BYTE* src, ptrdiff_t srcPitch,
                       int width, int height, BYTE transColor) {
  for (int y = 0; y < height; ++y, dest += destPitch, src += srcPitch)
    TransRowPortable(dest, src, width, transColor);
}

#if ZORVITES_X86_BLOCKS

inline void Blend16(BYTE* dest, const BYTE* src, __m128i key) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  // A byte of `clear` is 0xFF where the source equals the key. The mask has one bit per pixel: 0
  // stores the source without reading `dest`, 0xFFFF stores nothing, and other values merge the
  // two.
  __m128i clear = _mm_cmpeq_epi8(s, key);
  int mask = _mm_movemask_epi8(clear);
  if (mask == 0) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest), s);
  } else if (mask != 0xFFFF) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest),
                     _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, s)));
  }
}

void TransRowsSse2(BYTE* dest, ptrdiff_t destPitch, const BYTE* src, ptrdiff_t srcPitch, int width,
                   int height, BYTE transColor) {
  const __m128i key = _mm_set1_epi8(char(transColor));
  for (int y = 0; y < height; ++y, dest += destPitch, src += srcPitch) {
    // In a narrower row the closing block, at `width - 16`, would start before the row.
    if (width < 16) {
      TransRowPortable(dest, src, width, transColor);
      continue;
    }
    int i = 0;
    // The strict comparison leaves the last 1 to 16 pixels to the closing block. Width 40 takes
    // blocks at 0, 16 and 24; width 32 takes 0 and 16, with no overlap.
    for (; i + 16 < width; i += 16) Blend16(dest + i, src + i, key);
    Blend16(dest + width - 16, src + width - 16, key);
  }
}

// The target attribute allows AVX2 instructions here even when the rest of the file is built
// without them, so this may run only after HasAvx2 has returned true.
__attribute__((target("avx2"))) inline void Blend32(BYTE* dest, const BYTE* src, __m256i key) {
  __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
  __m256i clear = _mm256_cmpeq_epi8(s, key);
  unsigned mask = unsigned(_mm256_movemask_epi8(clear));
  if (mask == 0) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest), s);
  } else if (mask != 0xFFFFFFFFu) {
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest));
    // Takes `d` where the top bit of `clear` is set and `s` elsewhere.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest), _mm256_blendv_epi8(s, d, clear));
  }
}

__attribute__((target("avx2"))) void TransRowsAvx2(BYTE* dest, ptrdiff_t destPitch, const BYTE* src,
                                                   ptrdiff_t srcPitch, int width, int height,
                                                   BYTE transColor) {
  // Rows of 16 to 31 pixels still go in 16-byte blocks; shorter ones fall through to the portable
  // loop.
  if (width < 32) return TransRowsSse2(dest, destPitch, src, srcPitch, width, height, transColor);
  const __m256i key = _mm256_set1_epi8(char(transColor));
  for (int y = 0; y < height; ++y, dest += destPitch, src += srcPitch) {
    int i = 0;
    for (; i + 32 < width; i += 32) Blend32(dest + i, src + i, key);
    Blend32(dest + width - 32, src + width - 32, key);
  }
}

bool HasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

#endif

}  // namespace

void TransRows(BYTE* dest, ptrdiff_t destPitch, const BYTE* src, ptrdiff_t srcPitch, int width,
               int height, BYTE transColor) {
  // Chosen on the first call and kept for the run. It relies on the last form in the list being
  // the fastest; the pointer is copied out, so the temporary vector may go.
  static const TRANS_ROWS kFastest = TransRowsForms().back().Rows;
  kFastest(dest, destPitch, src, srcPitch, width, height, transColor);
}

// Slowest first.
std::vector<TRANS_ROWS_FORM> TransRowsForms() {
  std::vector<TRANS_ROWS_FORM> forms{{"portable", TransRowsPortable}};
#if ZORVITES_X86_BLOCKS
  // SSE2 belongs to every x86-64 processor, so it needs no test at run time.
  forms.push_back({"sse2", TransRowsSse2});
  if (HasAvx2()) forms.push_back({"avx2", TransRowsAvx2});
#endif
  return forms;
}
