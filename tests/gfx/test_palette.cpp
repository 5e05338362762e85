// The surface's palette members: identity palettes, the colour table and
// screen palette set from an image (short tables filled from the halftone
// colours), the halftone palette, and every step of a fade in and out.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formats/halftone.h"
#include "gfx/MEMDC.h"
#include "host/services/palette_observer.h"
#include "host/services/screen_context.h"
#include "host/window.h"

namespace {

// Table entry i: red i, green 255 - i, blue i / 3, reserved i % 5.
std::vector<RGBQUAD> TestTable() {
  std::vector<RGBQUAD> table(256);
  for (int i = 0; i < 256; ++i)
    table[i] = RGBQUAD{BYTE(i / 3), BYTE(255 - i), BYTE(i), BYTE(i % 5)};
  return table;
}

std::vector<PALETTEENTRY> Entries(HPALETTE palette) {
  std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
  GetPaletteEntries(palette, 0, UINT(entries.size()), entries.data());
  return entries;
}

PALETTEENTRY System(int slot) {
  PALETTEENTRY entry{};
  GetSystemPaletteEntries(GetDC(nullptr), UINT(slot), 1, &entry);
  return entry;
}

bool SameColour(const PALETTEENTRY& e, const RGBQUAD& c) {
  return e.peRed == c.rgbRed && e.peGreen == c.rgbGreen && e.peBlue == c.rgbBlue;
}

class PaletteMembers : public ::testing::Test {
 protected:
  HDC Screen = GetDC(nullptr);
  MEM_DC Dc{8, 8};
  void TearDown() override {
    host::SetPaletteAnimationObserver(nullptr);
    host::MainScreenContext().Selected = nullptr;
  }
};

TEST_F(PaletteMembers, IdentityPaletteOf256And236Entries) {
  std::vector<RGBQUAD> table = TestTable();
  HPALETTE full = Dc.CreateIdentityPalette(table.data(), 256);
  std::vector<PALETTEENTRY> entries = Entries(full);
  ASSERT_EQ(entries.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    bool isStatic = i < 10 || i >= 246;
    EXPECT_TRUE(SameColour(entries[i], table[i])) << i;
    EXPECT_EQ(entries[i].peFlags, isStatic ? 0 : PC_RESERVED) << i;
  }
  HPALETTE owned = Dc.CreateIdentityPalette(table.data(), 236);
  entries = Entries(owned);
  ASSERT_EQ(entries.size(), 236u);
  for (int k = 0; k < 236; ++k) {
    EXPECT_TRUE(SameColour(entries[k], table[k + 10])) << k;
    EXPECT_EQ(entries[k].peFlags, PC_RESERVED) << k;
  }
  EXPECT_EQ(Dc.CreateIdentityPalette(table.data(), 0), nullptr);
  EXPECT_EQ(Dc.CreateIdentityPalette(table.data(), 257), nullptr);
  DeletePalette(full);
  DeletePalette(owned);
}

TEST_F(PaletteMembers, BitmapPaletteSetsColourTableAndScreen) {
  std::vector<RGBQUAD> table = TestTable();
  DIB dib{};
  dib.Info.biClrUsed = 256;
  dib.Palette = table.data();
  HPALETTE first = Dc.BitmapPalette(Screen, dib);
  EXPECT_EQ(std::memcmp(Dc.ColorTable, table.data(), 1024), 0) << "reserved bytes included";
  EXPECT_EQ(host::MainScreenContext().Selected, first);
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(SameColour(System(i), table[i])) << i;
  HPALETTE second = Dc.BitmapPalette(Screen, dib);
  EXPECT_NE(first, second);
  EXPECT_TRUE(DeletePalette(first)) << "the replaced palette is left to the caller";
  EXPECT_FALSE(DeletePalette(second)) << "still selected";
}

// Images with short colour tables (or none) are never read past their
// entries; the halftone colours fill the rest.
TEST_F(PaletteMembers, ShortColourTablesAreFilledFromHalftone) {
  RGBQUAD halftone[256];
  HalftoneColorTable(halftone);
  std::vector<RGBQUAD> sixteen(16, RGBQUAD{1, 2, 3, 4});
  for (int held : {16, 0}) {
    DIB dib{};
    dib.Info.biClrUsed = DWORD(held);
    dib.Palette = held ? sixteen.data() : nullptr;
    Dc.BitmapPalette(Screen, dib);
    EXPECT_EQ(std::memcmp(Dc.ColorTable, sixteen.data(), held * 4), 0);
    EXPECT_EQ(std::memcmp(Dc.ColorTable + held, halftone + held, (256 - held) * 4), 0);
  }
}

TEST_F(PaletteMembers, HalftonePaletteSetsColourTableAndReleasesTheOldOne) {
  std::vector<RGBQUAD> table = TestTable();
  DIB dib{};
  dib.Info.biClrUsed = 256;
  dib.Palette = table.data();
  HPALETTE before = Dc.BitmapPalette(Screen, dib);
  Dc.HalftonePalette(Screen);
  RGBQUAD halftone[256];
  HalftoneColorTable(halftone);
  EXPECT_EQ(std::memcmp(Dc.ColorTable, halftone, sizeof halftone), 0);
  EXPECT_EQ(GetPaletteEntries(before, 0, 0, nullptr), 0u) << "deleted";
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(SameColour(System(i), halftone[i])) << i;
}

TEST_F(PaletteMembers, PrepareAndEndFadeShowTheHalftoneColours) {
  const RGBQUAD* colors = Dc.Info->bmiColors;
  Dc.PrepareFade(Screen, 0, 0);
  HPALETTE prepared = host::MainScreenContext().Selected;
  EXPECT_EQ(GetPaletteEntries(prepared, 0, 0, nullptr), 236u);
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(SameColour(System(i), colors[i])) << i;
  Dc.EndFade(Screen, 0, 0);
  EXPECT_EQ(GetPaletteEntries(host::MainScreenContext().Selected, 0, 0, nullptr), 256u);
  EXPECT_EQ(GetPaletteEntries(prepared, 0, 0, nullptr), 0u)
      << "a palette no one owns is released once replaced";
}

// What each animation step put in the system palette: slot 10 + k for every k.
std::vector<std::vector<PALETTEENTRY>> gSteps;
const MEM_DC* gWatched = nullptr;
bool gColourTableBlackDuringFade = true;

void RecordStep(HPALETTE, UINT start, UINT count) {
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(count, 236u);
  std::vector<PALETTEENTRY> slots(236);
  GetSystemPaletteEntries(GetDC(nullptr), 10, 236, slots.data());
  gSteps.push_back(slots);
  for (int i = 0; i < 236; ++i)
    if (std::memcmp(&gWatched->ColorTable[i], "\0\0\0\0", 4) != 0)
      gColourTableBlackDuringFade = false;
}

// A table whose red, green and blue are 255 in every entry but index 0.
void ShowWhite(MEM_DC& dc, HDC screen) {
  std::vector<RGBQUAD> white(256, RGBQUAD{255, 255, 255, 0});
  white[0] = RGBQUAD{0, 0, 0, 0};
  DIB dib{};
  dib.Info.biClrUsed = 256;
  dib.Palette = white.data();
  dc.BitmapPalette(screen, dib);
}

struct FadeCase {
  bool In;
  int Loops;
  std::vector<int> Channel;  // the channel value of every animated entry, step by step
  int After;                 // slot 10 + k once the fade has returned
};

TEST_F(PaletteMembers, FadesStepThroughTheScaledColours) {
  const FadeCase cases[] = {{true, 4, {0, 63, 127, 191}, 255},
                            {false, 4, {255, 191, 127, 63}, 63},
                            {false, 1, {255}, 255},
                            {true, 0, {}, 255},
                            {false, 0, {}, 255}};
  host::SetPaletteAnimationObserver(RecordStep);
  gWatched = &Dc;
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(std::string(c.In ? "FadeIn " : "FadeOut ") + std::to_string(c.Loops));
    ShowWhite(Dc, Screen);
    RGBQUAD before[256];
    std::memcpy(before, Dc.ColorTable, sizeof before);
    gSteps.clear();
    gColourTableBlackDuringFade = true;
    if (c.In)
      Dc.FadeIn(Screen, c.Loops);
    else
      Dc.FadeOut(Screen, c.Loops);
    ASSERT_EQ(gSteps.size(), c.Channel.size());
    for (size_t s = 0; s < gSteps.size(); ++s)
      for (int k = 0; k < 236; ++k) {
        const PALETTEENTRY& e = gSteps[s][k];
        ASSERT_EQ(e.peRed, c.Channel[s]) << "step " << s << " entry " << k;
        ASSERT_EQ(e.peGreen, c.Channel[s]);
        ASSERT_EQ(e.peBlue, c.Channel[s]);
        ASSERT_EQ(e.peFlags, PC_RESERVED);
      }
    if (c.In) {
      EXPECT_TRUE(gColourTableBlackDuringFade) << "entries 0-235 black meanwhile";
    }
    for (int k = 0; k < 236; ++k) ASSERT_EQ(System(10 + k).peRed, c.After) << k;
    EXPECT_EQ(std::memcmp(Dc.ColorTable, before, sizeof before), 0) << "colour table restored";
  }
}

}  // namespace
