// The off-screen surface: an 8-bit palettized pixel buffer with its colour
// table, the blits that put images into it, text, palettes and fades, and the
// readers of sprite packs and bitmap files. Every picture the game shows is
// composed here and then stretched onto the window.
#pragma once

#include "host/gdi.h"
#include "host/types.h"

// An 8-bit image: its header, its colour table (Info.biClrUsed entries) and
// its pixel block (rows top to bottom, each padded to a multiple of 4 bytes).
// A plain value: copies share the two blocks, and exactly one copy is released.
struct DIB {
  BITMAPINFOHEADER Info;
  RGBQUAD* Palette;
  void* hBits;
};

class MEM_DC {
 public:
  // The halftone palette made at construction; the 3D renderer's colour look-ups use it.
  HPALETTE hPalette;
  // The pixel block behind Surface (owned).
  HGLOBAL hBitmap;
  // The font description that SetFont and DeleteFont create fonts from.
  LOGFONTA FontRec;
  // 1064 bytes: the surface's header, then the halftone colours as a colour table.
  BITMAPINFO* Info;
  // Pixel (x, y) is Surface[y * StorageWidth() + x], an index into ColorTable.
  BYTE* Surface;
  // The surface's live colour table: black after construction, set by
  // BitmapPalette and HalftonePalette, read by the present.
  RGBQUAD ColorTable[256];
  // The text state of the surface: the selected font, its colour and whether
  // text leaves the background alone (it always does once SetFont has run).
  HFONT hFont;
  COLORREF TextColor;
  bool TransparentText;
  // A palette that a palette member made and left selected in the screen
  // context with no one to release it; released once another replaces it there.
  HPALETTE LeftSelected = nullptr;

  MEM_DC(int Width, int Height);
  ~MEM_DC();
  MEM_DC(const MEM_DC&) = delete;
  MEM_DC& operator=(const MEM_DC&) = delete;

  int Clear(unsigned long Color);
  int BltToScreen(HDC Screen, int X, int Y);
  int StretchToScreen(HDC Screen, int DestX, int DestY, int DestW, int DestH, int SrcX, int SrcY,
                      int SrcW, int SrcH);
  int PrepareFade(HDC Screen, int X, int Y);
  int FadeOut(HDC Screen, int Loops);
  int FadeIn(HDC Screen, int Loops);
  int EndFade(HDC Screen, int X, int Y);
  int HalftonePalette(HDC hDC);
  HPALETTE BitmapPalette(HDC Screen, DIB Dib);
  HPALETTE CreateIdentityPalette(RGBQUAD* RgbValues, int NumColors);
  DIB LoadBitmapA(const char* File);
  DIB LoadSprite(const char* File, const char* Title);
  DIB* LoadSprites(const char* File);
  int FreeDib(DIB Dib);
  int FreeDibs(DIB* Dib, int Start, int End);
  int DibBlt(DIB Dib, int XDest, int YDest);
  int TransBlt(DIB Dib, int XDest, int YDest, char TransColor);
  int SetFont(int Width, int Height, unsigned long Color);
  int DisplayText(int Number, int X, int Y);
  int DisplayText(const char* Text, int X, int Y);
  int DeleteFont();

  int GetWidth() const { return Info->bmiHeader.biWidth; }
  int GetHeight() const { return -Info->bmiHeader.biHeight; }
  int StorageWidth() const { return (Info->bmiHeader.biWidth + 3) & ~3; }
  HPALETTE GetPalette() const { return hPalette; }

  // What the present reads: the pixels through the live colour table.
  SURFACE_VIEW View() const;
};

// A sprite pack made by LoadSprites remembers how many images it holds. Its
// array has at least 8 slots; slots past the count hold the empty image (all
// zero), so asking for an image the pack lacks is safe. A pack is released
// with FreeDibs(pack, 0, SpriteCount(pack)) and then FreeSpriteArray(pack).
int SpriteCount(const DIB* pack);  // 0 for null or for an array LoadSprites did not make
void FreeSpriteArray(DIB* pack);   // the array itself; ignores anything else
constexpr int kSpriteSlots = 8;    // the fewest slots a pack array has
