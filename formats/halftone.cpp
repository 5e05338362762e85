// The halftone palette's 256 colours, built once (layout in formats/halftone.h).
#include "formats/halftone.h"

namespace {

struct Rgb {
  BYTE Red, Green, Blue;
};

// The classic sixteen colours of a VGA display plus four pale ones, split
// between the first and the last ten slots.
constexpr Rgb kLowStatics[10] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                                 {192, 220, 192}, {166, 202, 240}};
constexpr Rgb kHighStatics[10] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                                  {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},
                                  {0, 255, 255},   {255, 255, 255}};

PALETTEENTRY Entry(int red, int green, int blue) {
  return PALETTEENTRY{BYTE(red), BYTE(green), BYTE(blue), 0};
}

struct HalftoneTable {
  PALETTEENTRY Entries[256];

  HalftoneTable() {
    for (int i = 0; i < 10; ++i) {
      Entries[i] = Entry(kLowStatics[i].Red, kLowStatics[i].Green, kLowStatics[i].Blue);
      Entries[246 + i] = Entry(kHighStatics[i].Red, kHighStatics[i].Green, kHighStatics[i].Blue);
    }
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6; ++b)
          Entries[kHalftoneCubeStart + 36 * r + 6 * g + b] = Entry(51 * r, 51 * g, 51 * b);
    for (int k = 1; k <= 20; ++k) {
      int grey = (k * 255 * 2 + 21) / 42;  // round(k * 255 / 21)
      Entries[kHalftoneGreyStart + k - 1] = Entry(grey, grey, grey);
    }
  }
};

}  // namespace

const PALETTEENTRY* HalftoneEntries() {
  static const HalftoneTable kTable;
  return kTable.Entries;
}

void HalftoneColorTable(RGBQUAD kTable[256]) {
  const PALETTEENTRY* entries = HalftoneEntries();
  for (int i = 0; i < 256; ++i)
    kTable[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
}
