// Drawing services: zero-filled memory blocks, bitmap headers, logical palettes
// with an emulated screen palette, the nearest-colour look-up, bold text as glyph
// masks, and the present that shows an 8-bit surface through its colour table.
#pragma once

#include <cstddef>

#include "formats/records.h"
#include "host/types.h"

// ---- Memory blocks -------------------------------------------------------
#define GMEM_FIXED 0x0000
#define GMEM_ZEROINIT 0x0040
#define LMEM_FIXED 0x0000
#define LMEM_ZEROINIT 0x0040

// Zero-filled fixed blocks whose handle is their address. A request that
// cannot be met returns null. GlobalFree and LocalFree return null on success
// and the handle itself when it is not a live block.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
HGLOBAL GlobalFree(HGLOBAL block);
HLOCAL LocalAlloc(UINT flags, size_t bytes);
HLOCAL LocalFree(HLOCAL block);

// ---- Bitmap and colour records ---------------------------------------------
#define PC_RESERVED 0x01

// RGBQUAD, BITMAPINFOHEADER, PALETTEENTRY and BI_RGB are in formats/records.h.
#pragma pack(push, 1)
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};
#pragma pack(pop)

// ---- Palettes ----------------------------------------------------------------
// Palette objects and the screen palette of a drawing context. There is no
// hardware palette: selecting, realising and animating update an emulated
// system palette (256 entries) that can be read back, while what the window
// shows is decided by the surface's colour table alone.
HPALETTE CreateHalftonePalette(HDC dc);  // always the same 256 colours
HPALETTE CreatePalette(const LOGPALETTE* logPalette);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);  // returns the previous one
UINT RealizePalette(HDC dc);
BOOL AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
BOOL DeletePalette(HPALETTE palette);  // DeleteObject for palettes; false while selected

// The index of the entry of a colour table nearest to a colour (squared
// distance in RGB, the lowest index on ties).
BYTE NearestColorIndex(const RGBQUAD* table, int entries, COLORREF color);

// ---- Present ---------------------------------------------------------------
// An 8-bit surface as the present reads it: pixel (x, y) is
// Pixels[y * Pitch + x], shown as ColorTable[pixel].
struct SURFACE_VIEW {
  const BYTE* Pixels;
  int Pitch;
  int Width;
  int Height;
  const RGBQUAD* ColorTable;  // 256 entries
};

// Stretches the source rectangle of the surface over the destination rectangle
// of the window's game view, nearest-neighbour, through the surface's colour
// table. The frame appears on screen without holding the caller up.
BOOL StretchSurface(HDC screen, int destX, int destY, int destW, int destH, const SURFACE_VIEW& src,
                    int srcX, int srcY, int srcW, int srcH);

// ---- Text -------------------------------------------------------------------
// Fonts are bold faces of a given cell height and average character width,
// opened once per size and kept for the whole run, so drawing opens no file.
typedef void* HFONT;

#define FW_NORMAL 400
#define FW_BOLD 700
#define LF_FACESIZE 32

// A logical font description. The host reads lfHeight (cell height),
// lfWidth (average character width) and lfWeight; the face is always the
// game's bold face.
struct LOGFONTA {
  int32_t lfHeight;
  int32_t lfWidth;
  int32_t lfEscapement;
  int32_t lfOrientation;
  int32_t lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};

// A font whose cell height is `height` pixels and whose average character
// width is `width` pixels (0: the face's natural width at that height).
// Returns null only when no font file can be read; drawing with null draws nothing.
HFONT HostCreateFont(int height, int width, int weight);
HFONT HostSystemFont();                           // the stock system font
HFONT CreateFontIndirectA(const LOGFONTA* font);  // HostCreateFont(lfHeight, lfWidth, lfWeight)

// A surface to draw into: pixel (x, y) is Pixels[y * Pitch + x].
struct SURFACE_TARGET {
  BYTE* Pixels;
  int Pitch;
  int Width;
  int Height;
};

// Draws `length` bytes of text with (x, y) as the top-left corner of the first
// character cell. Only glyph pixels change, and they are set to `colorIndex`;
// everything outside the surface is clipped.
void HostDrawText(HFONT font, const char* text, int length, int x, int y, BYTE colorIndex,
                  const SURFACE_TARGET& target);
