// A hook through which tests watch every palette animation as it happens
// (each step of a fade). Internal to host/services/ and the tests.
#pragma once

#include "host/gdi.h"

namespace host {

// Called after AnimatePalette has changed a palette (and the system palette,
// when that palette is the realised one). Null: nobody watches.
typedef void (*PALETTE_ANIMATION_OBSERVER)(HPALETTE palette, UINT start, UINT count);
void SetPaletteAnimationObserver(PALETTE_ANIMATION_OBSERVER observer);

}  // namespace host
