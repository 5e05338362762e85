// Palettes and fades: identity palettes built from colour tables, the surface's
// colour table set from an image or from the halftone colours, and fades that
// animate the 236 palette slots a program may own on a 256-colour screen.
#include <cstdint>
#include <cstring>
#include <vector>

#include "formats/halftone.h"
#include "gfx/MEMDC.h"

namespace {

constexpr int kStaticLow = 10;  // slots 0-9 and 246-255 hold the system's static colours
constexpr int kOwned = 236;

// Selects and realises a palette made by a member, which stays selected when
// the member returns. A palette left so by an earlier member has no other
// owner and is released once it is replaced.
void ShowOwnPalette(MEM_DC& dc, HDC screen, HPALETTE palette) {
  HPALETTE replaced = SelectPalette(screen, palette, FALSE);
  RealizePalette(screen);
  if (replaced && replaced == dc.LeftSelected) DeletePalette(replaced);
  dc.LeftSelected = palette;
}

PALETTEENTRY Scaled(const RGBQUAD& color, int step, int loops) {
  auto scale = [&](BYTE channel) { return BYTE(int64_t(channel) * step / loops); };
  return PALETTEENTRY{scale(color.rgbRed), scale(color.rgbGreen), scale(color.rgbBlue),
                      PC_RESERVED};
}

// Animates the 236 owned entries of `palette` to the colours of `table` at
// step/loops of their strength.
void AnimateOwned(HPALETTE palette, const RGBQUAD* table, int step, int loops, PALETTEENTRY* pe) {
  for (int k = 0; k < kOwned; ++k) pe[k] = Scaled(table[k + kStaticLow], step, loops);
  AnimatePalette(palette, 0, kOwned, pe);
}

}  // namespace

// NumColors 256: entry i holds colour i, the twenty static slots flagged 0
// and the rest PC_RESERVED. NumColors 236: entry k holds colour k + 10, all
// PC_RESERVED. Any other count from 1 to 256 is laid out like 256 over that
// many entries; counts outside that range make no palette (null). A null
// table stands for the halftone colours.
HPALETTE MEM_DC::CreateIdentityPalette(RGBQUAD* RgbValues, int NumColors) {
  if (NumColors < 1 || NumColors > 256) return nullptr;
  RGBQUAD halftone[256];
  if (!RgbValues) {
    HalftoneColorTable(halftone);
    RgbValues = halftone;
  }
  std::vector<BYTE> block(sizeof(LOGPALETTE) + size_t(NumColors) * sizeof(PALETTEENTRY));
  auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
  log->palVersion = 0x300;
  log->palNumEntries = WORD(NumColors);
  int first = NumColors == kOwned ? kStaticLow : 0;
  for (int i = 0; i < NumColors; ++i) {
    const RGBQUAD& color = RgbValues[i + first];
    bool isStatic = NumColors != kOwned && (i < kStaticLow || i >= 256 - kStaticLow);
    log->palPalEntry[i] =
        PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, BYTE(isStatic ? 0 : PC_RESERVED)};
  }
  return CreatePalette(log);
}

// The image's colours become the surface's colour table and the screen
// palette. An image with fewer than 256 colours (or none) keeps the halftone
// colours in the entries it lacks. The replaced palette is the caller's.
HPALETTE MEM_DC::BitmapPalette(HDC Screen, DIB Dib) {
  RGBQUAD table[256];
  HalftoneColorTable(table);
  if (Dib.Palette) {
    size_t held = Dib.Info.biClrUsed < 256 ? Dib.Info.biClrUsed : 256;
    std::memcpy(table, Dib.Palette, held * sizeof(RGBQUAD));
  }
  HPALETTE hPal = CreateIdentityPalette(table, 256);
  std::memcpy(ColorTable, table, sizeof ColorTable);
  HPALETTE replaced = SelectPalette(Screen, hPal, FALSE);
  RealizePalette(Screen);
  if (replaced && replaced == LeftSelected) {
    DeletePalette(replaced);
    LeftSelected = nullptr;
  }
  return hPal;
}

// A new halftone palette is realised in hDC and its colours become the
// surface's colour table; the palette it replaces in hDC is deleted.
int MEM_DC::HalftonePalette(HDC hDC) {
  HPALETTE halftone = CreateHalftonePalette(hDC);
  HPALETTE replaced = SelectPalette(hDC, halftone, FALSE);
  RealizePalette(hDC);
  PALETTEENTRY entries[256] = {};
  GetPaletteEntries(halftone, 0, 256, entries);
  for (int i = 0; i < 256; ++i)
    ColorTable[i] =
        RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, entries[i].peFlags};
  DeletePalette(replaced);
  LeftSelected = halftone;
  return 0;
}

// Shows the surface with the 236 owned colours of the halftone table.
int MEM_DC::PrepareFade(HDC Screen, int X, int Y) {
  ShowOwnPalette(*this, Screen, CreateIdentityPalette(Info->bmiColors, kOwned));
  BltToScreen(Screen, X, Y);
  return 0;
}

// Shows the surface with all 256 colours of the halftone table.
int MEM_DC::EndFade(HDC Screen, int X, int Y) {
  ShowOwnPalette(*this, Screen, CreateIdentityPalette(Info->bmiColors, 256));
  BltToScreen(Screen, X, Y);
  return 0;
}

// Brings the screen from black up to the surface's colours in Loops steps
// (0/Loops ... (Loops-1)/Loops), then realises them at full strength.
int MEM_DC::FadeIn(HDC Screen, int Loops) {
  RGBQUAD rgbOriginal[256];
  std::memcpy(rgbOriginal, ColorTable, sizeof rgbOriginal);
  ShowOwnPalette(*this, Screen, CreateIdentityPalette(rgbOriginal, kOwned));
  RGBQUAD black[256] = {};
  std::memset(ColorTable, 0, kOwned * sizeof(RGBQUAD));
  HPALETTE fading = CreateIdentityPalette(black, kOwned);
  HPALETTE OldPal = SelectPalette(Screen, fading, FALSE);
  RealizePalette(Screen);
  PALETTEENTRY pe[256];
  GetSystemPaletteEntries(Screen, 0, 256, pe);
  for (int s = 0; s < Loops; ++s) AnimateOwned(fading, rgbOriginal, s, Loops, pe);
  SelectPalette(Screen, OldPal, FALSE);
  DeletePalette(fading);
  std::memcpy(ColorTable, rgbOriginal, sizeof rgbOriginal);
  HPALETTE full = CreateIdentityPalette(rgbOriginal, 256);
  HPALETTE replaced = SelectPalette(Screen, full, FALSE);
  RealizePalette(Screen);
  SelectPalette(Screen, replaced, FALSE);
  DeletePalette(full);
  return 0;
}

// Takes the screen from the surface's colours down in Loops steps
// (Loops/Loops ... 1/Loops); the colour table is left as it was.
int MEM_DC::FadeOut(HDC Screen, int Loops) {
  RGBQUAD rgbOriginal[256];
  std::memcpy(rgbOriginal, ColorTable, sizeof rgbOriginal);
  ShowOwnPalette(*this, Screen, CreateIdentityPalette(rgbOriginal, kOwned));
  // Holds the full colours until the first step, so realising it shows no change.
  HPALETTE fading = CreateIdentityPalette(rgbOriginal, kOwned);
  HPALETTE OldPal = SelectPalette(Screen, fading, FALSE);
  RealizePalette(Screen);
  PALETTEENTRY pe[256];
  GetSystemPaletteEntries(Screen, 0, 256, pe);
  for (int s = Loops; s >= 1; --s) AnimateOwned(fading, rgbOriginal, s, Loops, pe);
  SelectPalette(Screen, OldPal, FALSE);
  DeletePalette(fading);
  std::memcpy(ColorTable, rgbOriginal, sizeof rgbOriginal);
  return 0;
}
