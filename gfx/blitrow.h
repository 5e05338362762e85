// The pixel loops behind TransBlt: every source byte that differs from the
// transparent index replaces the byte under it; the others leave it alone.
#pragma once

#include <cstddef>
#include <vector>

#include "host/types.h"

// `height` rows of `width` pixels; rows lie `destPitch` and `srcPitch` bytes
// apart. The fastest form this processor has (16 or 32 pixels at a time).
void TransRows(BYTE* dest, ptrdiff_t destPitch, const BYTE* src, ptrdiff_t srcPitch, int width,
               int height, BYTE transColor);

typedef void (*TRANS_ROWS)(BYTE* dest, ptrdiff_t destPitch, const BYTE* src, ptrdiff_t srcPitch,
                           int width, int height, BYTE transColor);

// Every form this processor can run, by name ("portable": eight pixels at a
// time in plain integer arithmetic; "sse2"; "avx2"), so each can be checked.
struct TRANS_ROWS_FORM {
  const char* Name;
  TRANS_ROWS Rows;
};
std::vector<TRANS_ROWS_FORM> TransRowsForms();
