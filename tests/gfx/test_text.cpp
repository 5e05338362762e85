// Text on the surface: glyphs in the colour-table entry nearest to the text
// colour, nothing else touched, the cell height kept, clipping, and the system
// font after DeleteFont. Expected glyphs come from the text service itself,
// drawn into a blank target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "gfx/MEMDC.h"

namespace {

constexpr int kW = 220, kH = 60;
constexpr BYTE kBlueIndex = 200;  // the nearest entry to pure blue in the test table

// The set pixels of `text` drawn with `font` at (x, y) into a blank kW x kH target.
std::vector<bool> Mask(HFONT font, const char* text, int x, int y) {
  std::vector<BYTE> pixels(kW * kH, 0);
  HostDrawText(font, text, int(std::strlen(text)), x, y, 1,
               SURFACE_TARGET{pixels.data(), kW, kW, kH});
  std::vector<bool> mask(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) mask[i] = pixels[i] != 0;
  return mask;
}

struct Extent {
  int Left = kW, Right = -1, Top = kH, Bottom = -1, Count = 0;
};

Extent ExtentOf(const std::vector<bool>& mask) {
  Extent e;
  for (int i = 0; i < kW * kH; ++i)
    if (mask[i]) {
      e.Left = std::min(e.Left, i % kW);
      e.Right = std::max(e.Right, i % kW);
      e.Top = std::min(e.Top, i / kW);
      e.Bottom = std::max(e.Bottom, i / kW);
      ++e.Count;
    }
  return e;
}

class SurfaceText : public ::testing::Test {
 protected:
  MEM_DC Dc{kW, kH};
  std::vector<BYTE> Background;

  void SetUp() override {
    if (!HostSystemFont()) GTEST_SKIP() << "the DejaVu Sans Bold face is not installed";
    for (int i = 0; i < 256; ++i) Dc.ColorTable[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    Dc.ColorTable[kBlueIndex] = RGBQUAD{240, 10, 10, 0};
    std::mt19937 random(3);
    for (int i = 0; i < kW * kH; ++i) Dc.Surface[i] = BYTE(random() % 199);  // never kBlueIndex
    Background.assign(Dc.Surface, Dc.Surface + kW * kH);
  }

  // Glyph pixels hold `index`; every other pixel still holds the background.
  void ExpectDrawn(const std::vector<bool>& mask, BYTE index) {
    for (int i = 0; i < kW * kH; ++i)
      ASSERT_EQ(int(Dc.Surface[i]), mask[i] ? int(index) : int(Background[i]))
          << "at (" << i % kW << ", " << i / kW << ")";
  }
};

TEST_F(SurfaceText, NumbersDrawTheirGlyphsInTheNearestColour) {
  Dc.SetFont(15, 21, RGB(0, 0, 255));
  EXPECT_EQ(Dc.FontRec.lfWidth, 15);
  EXPECT_EQ(Dc.FontRec.lfHeight, 21);
  EXPECT_EQ(Dc.FontRec.lfWeight, 700);
  HFONT font = HostCreateFont(21, 15, 700);
  ASSERT_EQ(Dc.hFont, font) << "one font per size, kept by the host";
  for (auto [number, text] : {std::pair{-5, "-5"}, std::pair{0, "0"}, std::pair{12345, "12345"}}) {
    SetUp();
    Dc.DisplayText(number, 7, 5);
    std::vector<bool> mask = Mask(font, text, 7, 5);
    Extent extent = ExtentOf(mask);
    EXPECT_GT(extent.Count, 10) << text;
    EXPECT_GE(extent.Top, 5);
    EXPECT_LT(extent.Bottom, 5 + 21);
    ExpectDrawn(mask, kBlueIndex);
  }
}

TEST_F(SurfaceText, CharactersFollowEachOtherFromTheLeft) {
  HFONT font = HostCreateFont(21, 15, 700);
  std::vector<bool> minus = Mask(font, "-", 7, 5), both = Mask(font, "-5", 7, 5);
  Extent minusExtent = ExtentOf(minus);
  EXPECT_GE(minusExtent.Left, 7);
  for (int i = 0; i < kW * kH; ++i) {
    if (minus[i]) {
      ASSERT_TRUE(both[i]) << "the minus sign is drawn first, at the same place";
    } else if (both[i]) {
      ASSERT_GT(i % kW, minusExtent.Right) << "the 5 follows the minus";
    }
  }
}

TEST_F(SurfaceText, AverageWidthStretchesTheText) {
  Extent narrow = ExtentOf(Mask(HostCreateFont(21, 15, 700), "12345", 0, 0));
  Extent wide = ExtentOf(Mask(HostCreateFont(21, 30, 700), "12345", 0, 0));
  Extent natural = ExtentOf(Mask(HostCreateFont(21, 0, 700), "12345", 0, 0));
  int narrowSpan = narrow.Right - narrow.Left + 1, wideSpan = wide.Right - wide.Left + 1;
  EXPECT_GT(narrowSpan, 4 * 15 * 3 / 4);
  EXPECT_LT(narrowSpan, 6 * 15);
  EXPECT_NEAR(double(wideSpan) / narrowSpan, 2.0, 0.15);
  EXPECT_EQ(natural.Bottom - natural.Top, narrow.Bottom - narrow.Top)
      << "width leaves height alone";
}

TEST_F(SurfaceText, GlyphsStayInsideTheCell) {
  for (int height : {8, 15, 21, 30}) {
    HFONT font = HostCreateFont(height, 0, 700);
    Extent e = ExtentOf(Mask(font, "gjpqy|_\xC0\xC9\xD6\xC5Wg", 0, 10));
    EXPECT_GE(e.Top, 10) << "height " << height;
    EXPECT_LT(e.Bottom, 10 + height) << "height " << height;
  }
}

TEST_F(SurfaceText, TextIsClippedAtEveryEdge) {
  HFONT font = HostCreateFont(21, 15, 700);
  const char* text = "W8g-Q";
  std::vector<bool> whole = Mask(font, text, 80, 20);  // all inside
  // The same text drawn into a 30 x 12 window of the big target, shifted.
  for (auto [left, top] :
       {std::pair{70, 15}, std::pair{110, 15}, std::pair{90, 32}, std::pair{60, 30}}) {
    std::vector<BYTE> small(32 * 12, 9);  // pitch 32, width 30
    HostDrawText(font, text, int(std::strlen(text)), 80 - left, 20 - top, 1,
                 SURFACE_TARGET{small.data(), 32, 30, 12});
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 32; ++x) {
        bool set = x < 30 && whole[(top + y) * kW + left + x];
        ASSERT_EQ(int(small[y * 32 + x]), set ? 1 : 9)
            << left << "," << top << " at " << x << "," << y;
      }
  }
}

TEST_F(SurfaceText, AfterDeleteFontTextUsesTheSystemFontInTheLastColour) {
  Dc.SetFont(15, 21, RGB(0, 0, 255));
  Dc.DeleteFont();
  EXPECT_TRUE(Dc.TransparentText);
  EXPECT_EQ(Dc.TextColor, RGB(0, 0, 255));
  Dc.DisplayText("Lives 3", 4, 30);
  ExpectDrawn(Mask(HostSystemFont(), "Lives 3", 4, 30), kBlueIndex);
  EXPECT_NE(HostSystemFont(), HostCreateFont(21, 15, 700));
}

TEST_F(SurfaceText, MissingFontsAndEmptyTextDrawNothing) {
  std::vector<BYTE> pixels(16, 5);
  SURFACE_TARGET target{pixels.data(), 4, 4, 4};
  HostDrawText(nullptr, "8", 1, 0, 0, 1, target);
  HostDrawText(reinterpret_cast<HFONT>(&pixels), "8", 1, 0, 0, 1, target);
  HostDrawText(HostSystemFont(), "8", 0, 0, 0, 1, target);
  HostDrawText(HostSystemFont(), "\x01\x7F", 2, 0, 0, 1, target);
  EXPECT_EQ(pixels, std::vector<BYTE>(16, 5));
  Dc.DisplayText(nullptr, 0, 0);
  ExpectDrawn(std::vector<bool>(kW * kH, false), 0);
}

}  // namespace
