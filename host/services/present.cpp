// The present: an 8-bit surface stretched over the window's game view through
// its colour table, handed to the backend.
#include "host/backend.h"
#include "host/gdi.h"

BOOL StretchSurface(HDC screen, int destX, int destY, int destW, int destH, const SURFACE_VIEW& src,
                    int srcX, int srcY, int srcW, int srcH) {
  (void)screen;
  if (!src.Pixels || !src.ColorTable || destW <= 0 || destH <= 0 || srcW <= 0 || srcH <= 0) {
    return FALSE;
  }
  RECT srcRect{srcX, srcY, srcX + srcW, srcY + srcH};
  RECT destRect{destX, destY, destX + destW, destY + destH};
  host::ActiveBackend().Present(src, srcRect, destRect);
  return TRUE;
}
