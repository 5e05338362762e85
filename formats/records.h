// The platform's records that the files themselves store, under the platform's
// names and in its layout: the integer widths, the bitmap header, the colour
// table entry and the palette entry. host/gdi.h offers them to the game.
#pragma once

#include <cstdint>

typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;  // 32 bits on every platform, as the game's records expect

#define BI_RGB 0  // biCompression: uncompressed

#pragma pack(push, 1)
struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFOHEADER {  // 40 bytes, as stored in bitmap files
  DWORD biSize;
  int32_t biWidth;
  int32_t biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};

struct PALETTEENTRY {
  BYTE peRed;
  BYTE peGreen;
  BYTE peBlue;
  BYTE peFlags;
};
#pragma pack(pop)

static_assert(sizeof(BITMAPINFOHEADER) == 40, "bitmap header must be 40 bytes");
static_assert(sizeof(RGBQUAD) == 4, "colour table entries are 4 bytes");
