// The surface's shape and first contents, Clear, and the release of images.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/test_backend.h"
#include "formats/halftone.h"
#include "gfx/MEMDC.h"

namespace {

TEST(MemDc, SurfaceOf501By10HasPaddedRowsAndStartsWhite) {
  MEM_DC dc(501, 10);
  EXPECT_EQ(dc.GetWidth(), 501);
  EXPECT_EQ(dc.StorageWidth(), 504);
  EXPECT_EQ(dc.GetHeight(), 10);
  const BITMAPINFOHEADER& header = dc.Info->bmiHeader;
  EXPECT_EQ(header.biSize, 40u);
  EXPECT_EQ(header.biHeight, -10);
  EXPECT_EQ(header.biPlanes, 1);
  EXPECT_EQ(header.biBitCount, 8);
  EXPECT_EQ(header.biCompression, DWORD(BI_RGB));
  EXPECT_EQ(header.biSizeImage, 5040u);
  EXPECT_EQ(header.biClrUsed, 256u);
  EXPECT_EQ(header.biClrImportant, 256u);
  ASSERT_NE(dc.Surface, nullptr);
  EXPECT_EQ(dc.Surface, static_cast<BYTE*>(dc.hBitmap));
  for (int i = 0; i < 5040; ++i) ASSERT_EQ(dc.Surface[i], 255) << "byte " << i;
  for (const RGBQUAD& entry : dc.ColorTable) {
    ASSERT_EQ(entry.rgbRed | entry.rgbGreen | entry.rgbBlue | entry.rgbReserved, 0);
  }
  LOGFONTA zero{};
  EXPECT_EQ(std::memcmp(&dc.FontRec, &zero, sizeof zero), 0);
  SURFACE_VIEW view = dc.View();
  EXPECT_EQ(view.Pixels, dc.Surface);
  EXPECT_EQ(view.Pitch, 504);
  EXPECT_EQ(view.Width, 501);
  EXPECT_EQ(view.Height, 10);
  EXPECT_EQ(view.ColorTable, dc.ColorTable);
}

TEST(MemDc, HeaderBlockHoldsHalftoneColoursRedBlueSwapped) {
  MEM_DC dc(8, 8);
  const PALETTEENTRY* halftone = HalftoneEntries();
  for (int i = 0; i < 256; ++i) {
    const RGBQUAD& entry = dc.Info->bmiColors[i];
    ASSERT_EQ(entry.rgbRed, halftone[i].peRed) << i;
    ASSERT_EQ(entry.rgbGreen, halftone[i].peGreen) << i;
    ASSERT_EQ(entry.rgbBlue, halftone[i].peBlue) << i;
    ASSERT_EQ(entry.rgbReserved, halftone[i].peFlags) << i;
  }
  PALETTEENTRY entries[256];
  EXPECT_EQ(GetPaletteEntries(dc.GetPalette(), 0, 256, entries), 256u);
  EXPECT_EQ(std::memcmp(entries, halftone, sizeof entries), 0);
}

TEST(MemDc, UnusableSizesGiveAnEmptySurfaceThatIgnoresDrawing) {
  for (auto [width, height] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{1 << 20, 1 << 20}}) {
    MEM_DC dc(width, height);
    EXPECT_EQ(dc.GetWidth(), 0);
    EXPECT_EQ(dc.GetHeight(), 0);
    EXPECT_EQ(dc.Surface, nullptr);
    BYTE pixels[16] = {};
    DIB dib{};
    dib.Info.biWidth = 4;
    dib.Info.biHeight = 4;
    dib.hBits = pixels;
    dc.DibBlt(dib, 0, 0);
    dc.TransBlt(dib, 0, 0, 0);
    dc.Clear(0);
    dc.DisplayText("x", 0, 0);
  }
}

TEST(MemDc, ClearFillsVisiblePixelsWithNearestIndex) {
  MEM_DC dc(6, 3);  // rows of 8 bytes
  for (int i = 0; i < 256; ++i) dc.ColorTable[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
  dc.ColorTable[77] = RGBQUAD{250, 5, 5, 0};  // nearly pure blue
  dc.Clear(RGB(0, 0, 255));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(dc.Surface[y * 8 + x], x < 6 ? 77 : 255) << x << "," << y;
}

// Five images in pixel blocks from the host; entry i's blocks are released
// when GlobalFree on them fails afterwards.
struct DibArray {
  DIB Dibs[5];
  DibArray() {
    for (DIB& dib : Dibs) {
      dib = DIB{};
      dib.Info.biWidth = 4;
      dib.Info.biHeight = 4;
      dib.Palette = static_cast<RGBQUAD*>(GlobalAlloc(GMEM_ZEROINIT, 256 * sizeof(RGBQUAD)));
      dib.hBits = GlobalAlloc(GMEM_ZEROINIT, 16);
    }
  }
  bool Released(int i) {
    return GlobalFree(Dibs[i].hBits) == Dibs[i].hBits &&
           GlobalFree(Dibs[i].Palette) == Dibs[i].Palette;
  }
};

TEST(MemDc, FreeDibsReleasesStartUpToEnd) {
  testing_host::InstalledBackend backend;
  MEM_DC dc(4, 4);
  DibArray images;
  dc.FreeDibs(images.Dibs, 3, 3);
  dc.FreeDibs(images.Dibs, 2, 5);
  EXPECT_TRUE(backend->Events.empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(images.Released(i), i >= 2) << "entry " << i;
}

TEST(MemDc, ReleasingAnImageTwiceShowsTheMessageAndGoesOn) {
  testing_host::InstalledBackend backend;
  MEM_DC dc(4, 4);
  DibArray images;
  dc.FreeDib(images.Dibs[1]);
  ASSERT_TRUE(backend->Events.empty());
  dc.FreeDibs(images.Dibs, 0, 3);  // entry 1 is no longer live
  EXPECT_EQ(backend->Events,
            std::vector<std::string>{"msgbox GlobalFree() Error | Dib Was Not Freed!"});
  EXPECT_TRUE(images.Released(0));
  EXPECT_TRUE(images.Released(2));
  dc.FreeDibs(images.Dibs + 3, 0, 2);
  EXPECT_EQ(backend->Events.size(), 1u);
}

}  // namespace
