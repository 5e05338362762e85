// The host's palettes: the halftone colours, realising into the emulated
// system palette, animation of reserved entries, nearest colours and handles
// that stay safe when misused.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "formats/halftone.h"
#include "host/gdi.h"
#include "host/services/screen_context.h"

namespace {

bool Same(const PALETTEENTRY& a, const PALETTEENTRY& b) {
  return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue &&
         a.peFlags == b.peFlags;
}

// A palette whose entry i is (i, 255 - i, i / 2), flagged as an identity
// palette flags it: the twenty static slots 0, the rest PC_RESERVED.
HPALETTE MakeIdentityPalette(int entries) {
  std::vector<BYTE> block(sizeof(LOGPALETTE) + entries * sizeof(PALETTEENTRY));
  auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
  log->palVersion = 0x300;
  log->palNumEntries = WORD(entries);
  for (int i = 0; i < entries; ++i) {
    bool fixed = entries == 256 && (i < 10 || i >= 246);
    log->palPalEntry[i] =
        PALETTEENTRY{BYTE(i), BYTE(255 - i), BYTE(i / 2), BYTE(fixed ? 0 : PC_RESERVED)};
  }
  return CreatePalette(log);
}

class HostPalette : public ::testing::Test {
 protected:
  HDC Screen = nullptr;
  void TearDown() override { host::MainScreenContext().Selected = nullptr; }
  PALETTEENTRY System(int slot) {
    PALETTEENTRY entry{};
    GetSystemPaletteEntries(Screen, slot, 1, &entry);
    return entry;
  }
};

TEST_F(HostPalette, HalftoneHoldsTheColoursTheArtNeeds) {
  const PALETTEENTRY* halftone = HalftoneEntries();
  auto has = [&](int r, int g, int b) {
    for (int i = 0; i < 256; ++i)
      if (halftone[i].peRed == r && halftone[i].peGreen == g && halftone[i].peBlue == b)
        return true;
    return false;
  };
  EXPECT_TRUE(Same(halftone[0], PALETTEENTRY{0, 0, 0, 0}));
  EXPECT_TRUE(Same(halftone[255], PALETTEENTRY{255, 255, 255, 0}));
  for (auto [r, g, b] : {std::tuple{255, 0, 0},
                         {0, 255, 0},
                         {0, 0, 255},
                         {255, 255, 0},
                         {255, 0, 255},
                         {0, 255, 255},
                         {128, 0, 128}})
    EXPECT_TRUE(has(r, g, b)) << r << "," << g << "," << b;
  EXPECT_TRUE(
      Same(halftone[kHalftoneCubeStart + 36 * 2 + 6 * 4 + 5], PALETTEENTRY{102, 204, 255, 0}));
  HPALETTE made = CreateHalftonePalette(nullptr);
  PALETTEENTRY entries[256];
  ASSERT_EQ(GetPaletteEntries(made, 0, 256, entries), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_TRUE(Same(entries[i], halftone[i])) << i;
  EXPECT_TRUE(DeletePalette(made));
}

TEST_F(HostPalette, RealizingPlacesEntriesByPaletteSize) {
  HPALETTE full = MakeIdentityPalette(256), owned = MakeIdentityPalette(236);
  SelectPalette(Screen, full, FALSE);
  EXPECT_EQ(RealizePalette(Screen), 256u);
  for (int i = 0; i < 256; ++i) {
    PALETTEENTRY entry;
    GetPaletteEntries(full, i, 1, &entry);
    ASSERT_TRUE(Same(System(i), entry)) << "slot " << i;
  }
  EXPECT_EQ(SelectPalette(Screen, owned, FALSE), full);
  EXPECT_EQ(RealizePalette(Screen), 236u);
  const PALETTEENTRY* halftone = HalftoneEntries();
  for (int slot = 0; slot < 256; ++slot) {
    bool isStatic = slot < 10 || slot >= 246;
    PALETTEENTRY expected = halftone[slot];
    if (!isStatic) GetPaletteEntries(owned, slot - 10, 1, &expected);
    ASSERT_TRUE(Same(System(slot), expected)) << "slot " << slot;
  }
  EXPECT_TRUE(DeletePalette(full));
}

TEST_F(HostPalette, AnimationChangesOnlyReservedEntries) {
  HPALETTE full = MakeIdentityPalette(256), other = MakeIdentityPalette(236);
  SelectPalette(Screen, full, FALSE);
  RealizePalette(Screen);
  std::vector<PALETTEENTRY> red(256, PALETTEENTRY{255, 0, 0, PC_RESERVED});
  EXPECT_TRUE(AnimatePalette(full, 0, 256, red.data()));
  for (int i = 0; i < 256; ++i) {
    PALETTEENTRY entry;
    GetPaletteEntries(full, i, 1, &entry);
    bool reserved = i >= 10 && i < 246;
    EXPECT_EQ(entry.peRed == 255 && entry.peGreen == 0 && entry.peBlue == 0, reserved) << i;
    EXPECT_TRUE(Same(System(i), entry)) << "system slot follows at once: " << i;
  }
  // Animating a palette that is not realised leaves the system palette alone.
  std::vector<PALETTEENTRY> blue(236, PALETTEENTRY{0, 0, 255, PC_RESERVED});
  EXPECT_TRUE(AnimatePalette(other, 0, 236, blue.data()));
  EXPECT_EQ(System(100).peRed, 255);
  PALETTEENTRY entry;
  GetPaletteEntries(other, 100, 1, &entry);
  EXPECT_EQ(entry.peBlue, 255);
  // A window of entries: only 20 to 29 change.
  std::vector<PALETTEENTRY> green(10, PALETTEENTRY{0, 255, 0, PC_RESERVED});
  EXPECT_TRUE(AnimatePalette(full, 20, 10, green.data()));
  EXPECT_EQ(System(19).peGreen, 0);
  EXPECT_EQ(System(20).peGreen, 255);
  EXPECT_EQ(System(29).peGreen, 255);
  EXPECT_EQ(System(30).peGreen, 0);
  EXPECT_TRUE(DeletePalette(other));
}

TEST_F(HostPalette, NearestColourTakesLowestIndexOnTies) {
  RGBQUAD table[4] = {{0, 0, 200, 0}, {0, 0, 100, 0}, {0, 0, 100, 0}, {255, 255, 255, 0}};
  EXPECT_EQ(NearestColorIndex(table, 4, RGB(150, 0, 0)), 0);  // 50 from entries 0, 1 and 2
  EXPECT_EQ(NearestColorIndex(table, 4, RGB(110, 0, 0)), 1);
  EXPECT_EQ(NearestColorIndex(table, 4, RGB(250, 250, 240)), 3);
  EXPECT_EQ(NearestColorIndex(table, 3, RGB(250, 250, 240)), 0);
  HPALETTE halftone = CreateHalftonePalette(nullptr);
  EXPECT_EQ(GetNearestPaletteIndex(halftone, RGB(0, 0, 0)), 0u);
  EXPECT_EQ(GetNearestPaletteIndex(halftone, RGB(128, 0, 128)), 5u);
  EXPECT_EQ(GetNearestPaletteIndex(halftone, RGB(103, 203, 250)),
            UINT(kHalftoneCubeStart + 36 * 2 + 6 * 4 + 5));
  DeletePalette(halftone);
}

TEST_F(HostPalette, SelectedPalettesCannotBeDeletedAndBadHandlesAreHarmless) {
  HPALETTE first = MakeIdentityPalette(256), second = MakeIdentityPalette(256);
  EXPECT_EQ(SelectPalette(Screen, first, FALSE), nullptr) << "null stands for the default";
  EXPECT_FALSE(DeletePalette(first));
  EXPECT_EQ(SelectPalette(Screen, second, FALSE), first);
  EXPECT_TRUE(DeletePalette(first));
  EXPECT_FALSE(DeletePalette(first)) << "a second delete is refused";

  HPALETTE bad = reinterpret_cast<HPALETTE>(0x1234);
  PALETTEENTRY entry{};
  EXPECT_EQ(SelectPalette(Screen, bad, FALSE), nullptr);
  EXPECT_EQ(SelectPalette(Screen, first, FALSE), nullptr);
  EXPECT_EQ(host::MainScreenContext().Selected, second) << "refused selections change nothing";
  EXPECT_EQ(GetPaletteEntries(bad, 0, 1, &entry), 0u);
  EXPECT_EQ(GetPaletteEntries(first, 0, 1, &entry), 0u);
  EXPECT_FALSE(AnimatePalette(first, 0, 1, &entry));
  EXPECT_EQ(GetNearestPaletteIndex(bad, RGB(1, 2, 3)), 0u);
  EXPECT_FALSE(DeletePalette(nullptr));
  EXPECT_EQ(CreatePalette(nullptr), nullptr);
  PALETTEENTRY tail[10];
  EXPECT_EQ(GetPaletteEntries(second, 250, 10, tail), 6u) << "reads stop at the last entry";
  EXPECT_EQ(GetPaletteEntries(second, 256, 1, tail), 0u);
}

}  // namespace
