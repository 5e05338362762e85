// The surface itself: construction and release, fills, the copies to the
// screen, and the two blits that put images into the surface.
#include "gfx/MEMDC.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "gfx/blitrow.h"
#include "host/window.h"

namespace {

constexpr size_t kInfoBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);  // 1064
constexpr int kLargestSide = 16384;

// Stands in for the header block in the one case where even 1064 bytes cannot
// be had: a 0 x 0 surface that every member treats as empty.
alignas(8) BYTE gEmptyInfo[kInfoBytes];

void FillHeader(BITMAPINFOHEADER& header, int width, int height) {
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = width;
  header.biSizeImage = DWORD(((width + 3) & ~3) * size_t(height));
  header.biHeight = -height;  // rows stored top-down
  header.biPlanes = 1;
  header.biBitCount = 8;
  header.biCompression = BI_RGB;
  header.biClrUsed = 256;
  header.biClrImportant = 256;
}

// Palette entries hold red, green, blue, flags; colour-table entries blue,
// green, red, reserved.
void CopyHalftoneColors(HPALETTE palette, RGBQUAD* colors) {
  PALETTEENTRY entries[256] = {};
  GetPaletteEntries(palette, 0, 256, entries);
  for (int i = 0; i < 256; ++i)
    colors[i] =
        RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, entries[i].peFlags};
}

// The part of an image that lands on the surface, as two row walks.
struct BlitRows {
  const BYTE* Src;
  BYTE* Dest;
  int64_t SrcPitch;
  int DestPitch;
  int Width;
  int Height;
};

// Clips an image placed at (x, y). The right edge is the surface's row size,
// so up to three pixels may land in the padding of a surface whose width is
// not a multiple of 4. Rows that a short pixel block (biSizeImage) does not
// hold are left out rather than read. False when nothing is left to draw.
bool ClipBlit(const MEM_DC& dc, const DIB& dib, int x, int y, BlitRows* rows) {
  int64_t imageW = dib.Info.biWidth, imageH = dib.Info.biHeight;
  if (imageW <= 0 || imageH <= 0 || !dib.hBits || !dc.Surface) return false;
  int64_t srcPitch = (imageW + 3) & ~int64_t(3);
  imageH = std::min<int64_t>(imageH, dib.Info.biSizeImage / srcPitch);
  int64_t destPitch = dc.StorageWidth(), surfaceH = dc.GetHeight();
  int64_t scanX = 0, scanY = 0, width = imageW, height = imageH, destX = x, destY = y;
  if (destX < 0) {
    scanX = -destX;
    width = imageW + destX;
    destX = 0;
  }
  if (destX + width > destPitch) width = destPitch - destX;
  if (destY < 0) {
    scanY = -destY;
    height = imageH + destY;
    destY = 0;
  }
  if (destY + height > surfaceH) height = surfaceH - destY;
  if (width <= 0 || height <= 0) return false;
  rows->Src = static_cast<const BYTE*>(dib.hBits) + scanY * srcPitch + scanX;
  rows->Dest = dc.Surface + destY * destPitch + destX;
  rows->SrcPitch = srcPitch;
  rows->DestPitch = int(destPitch);
  rows->Width = int(width);
  rows->Height = int(height);
  return true;
}

}  // namespace

MEM_DC::MEM_DC(int Width, int Height)
    : hPalette(nullptr),
      hBitmap(nullptr),
      FontRec{},
      Info(nullptr),
      Surface(nullptr),
      ColorTable{},
      hFont(nullptr),
      TextColor(0),
      TransparentText(false) {
  Info = static_cast<BITMAPINFO*>(GlobalAlloc(GMEM_ZEROINIT, kInfoBytes));
  if (!Info) {
    std::fprintf(stderr, "Zorvites: out of memory for the drawing surface\n");
    Info = reinterpret_cast<BITMAPINFO*>(gEmptyInfo);
    return;
  }
  bool usable = Width > 0 && Height > 0 && Width <= kLargestSide && Height <= kLargestSide;
  if (usable) FillHeader(Info->bmiHeader, Width, Height);
  hPalette = CreateHalftonePalette(nullptr);
  CopyHalftoneColors(hPalette, Info->bmiColors);
  if (usable) hBitmap = GlobalAlloc(GMEM_ZEROINIT, Info->bmiHeader.biSizeImage);
  if (!hBitmap) {
    std::fprintf(stderr, "Zorvites: cannot make a %d x %d drawing surface\n", Width, Height);
    FillHeader(Info->bmiHeader, 0, 0);
    return;
  }
  Surface = static_cast<BYTE*>(hBitmap);
  std::memset(Surface, 255, Info->bmiHeader.biSizeImage);  // every pixel index 255
}

// Fonts belong to the host's font cache and stay open for the whole run.
MEM_DC::~MEM_DC() {
  if (Info != reinterpret_cast<BITMAPINFO*>(gEmptyInfo)) GlobalFree(Info);
  GlobalFree(hBitmap);
  DeletePalette(hPalette);
}

// Fills every visible pixel with the colour-table index nearest to Color.
int MEM_DC::Clear(unsigned long Color) {
  if (!Surface) return 0;
  BYTE index = NearestColorIndex(ColorTable, 256, COLORREF(Color));
  for (int y = 0; y < GetHeight(); ++y)
    std::memset(Surface + y * StorageWidth(), index, GetWidth());
  return 0;
}

SURFACE_VIEW MEM_DC::View() const {
  return SURFACE_VIEW{Surface, StorageWidth(), GetWidth(), GetHeight(), ColorTable};
}

int MEM_DC::BltToScreen(HDC Screen, int X, int Y) {
  if (Surface)
    StretchSurface(Screen, X, Y, GetWidth(), GetHeight(), View(), 0, 0, GetWidth(), GetHeight());
  return 0;
}

int MEM_DC::StretchToScreen(HDC Screen, int DestX, int DestY, int DestW, int DestH, int SrcX,
                            int SrcY, int SrcW, int SrcH) {
  if (Surface) StretchSurface(Screen, DestX, DestY, DestW, DestH, View(), SrcX, SrcY, SrcW, SrcH);
  return 0;
}

int MEM_DC::DibBlt(DIB Dib, int XDest, int YDest) {
  BlitRows rows;
  if (!ClipBlit(*this, Dib, XDest, YDest, &rows)) return 0;
  size_t length = size_t(rows.Width);  // a run-time length: the fast library copy
  if (rows.SrcPitch == rows.Width && rows.DestPitch == rows.Width) {  // rows lie back to back
    length *= size_t(rows.Height);
    rows.Height = 1;
  }
  for (int y = 0; y < rows.Height; ++y) {
    std::memcpy(rows.Dest, rows.Src, length);
    rows.Src += rows.SrcPitch;
    rows.Dest += rows.DestPitch;
  }
  return 0;
}

// TransColor is compared as a byte: -1 and 255 are the same index.
int MEM_DC::TransBlt(DIB Dib, int XDest, int YDest, char TransColor) {
  BlitRows rows;
  if (!ClipBlit(*this, Dib, XDest, YDest, &rows)) return 0;
  TransRows(rows.Dest, rows.DestPitch, rows.Src, rows.SrcPitch, rows.Width, rows.Height,
            BYTE(TransColor));
  return 0;
}

// The palette block is released first and its result is not looked at; a
// pixel block that is not live is reported and the program goes on.
int MEM_DC::FreeDib(DIB Dib) {
  GlobalFree(Dib.Palette);
  if (GlobalFree(Dib.hBits) != nullptr)
    MessageBoxA(GetFocus(), "Dib Was Not Freed!", "GlobalFree() Error", MB_OK);
  return 0;
}

// Releases entries Start up to but not including End; the array stays.
int MEM_DC::FreeDibs(DIB* Dib, int Start, int End) {
  if (!Dib) return 0;
  for (int i = Start < 0 ? 0 : Start; i < End; ++i) FreeDib(Dib[i]);
  return 0;
}
