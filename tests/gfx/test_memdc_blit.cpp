// DibBlt and TransBlt against a plain per-pixel reference: clipping at every
// edge and corner, the right edge at the row size, transparency, and source
// padding that must never be drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "gfx/MEMDC.h"
#include "gfx/blitrow.h"

namespace {

constexpr BYTE kSourcePadding = 0x5A;  // never a pixel value of the test images

// An image with many 0 and 255 pixels, each row padded to 4 bytes with a
// value that shows up if padding is ever drawn.
struct TestImage {
  std::vector<BYTE> Bytes;
  DIB Dib{};

  TestImage(int width, int height, unsigned seed) {
    int pitch = (width + 3) & ~3;
    Bytes.assign(size_t(pitch) * height, kSourcePadding);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        int roll = int(random() % 8);
        BYTE value = roll < 2 ? 0 : roll < 4 ? 255 : BYTE(1 + random() % 250);
        if (value == kSourcePadding) value = 1;
        Bytes[size_t(y) * pitch + x] = value;
      }
    Dib.Info.biSize = 40;
    Dib.Info.biWidth = width;
    Dib.Info.biHeight = height;
    Dib.Info.biBitCount = 8;
    Dib.Info.biSizeImage = DWORD(Bytes.size());
    Dib.hBits = Bytes.data();
  }
};

void FillBackground(MEM_DC& dc) {
  size_t bytes = size_t(dc.StorageWidth()) * dc.GetHeight();
  for (size_t i = 0; i < bytes; ++i) dc.Surface[i] = BYTE(i * 7 + 3);
}

enum class Mode { Copy, TransparentZero, TransparentMinusOne };

// Every image pixel that lands inside the surface's rows (row size wide,
// padding included) is drawn; nothing else is touched.
std::vector<BYTE> Reference(const MEM_DC& dc, const TestImage& image, int xDest, int yDest,
                            Mode mode) {
  int storage = dc.StorageWidth(), height = dc.GetHeight();
  std::vector<BYTE> out(dc.Surface, dc.Surface + size_t(storage) * height);
  int w = image.Dib.Info.biWidth, h = image.Dib.Info.biHeight, pitch = (w + 3) & ~3;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      long long dx = (long long)xDest + x, dy = (long long)yDest + y;
      if (dx < 0 || dx >= storage || dy < 0 || dy >= height) continue;
      BYTE value = image.Bytes[size_t(y) * pitch + x];
      if (mode == Mode::TransparentZero && value == 0) continue;
      if (mode == Mode::TransparentMinusOne && value == 255) continue;
      out[size_t(dy) * storage + dx] = value;
    }
  return out;
}

void Blit(MEM_DC& dc, const TestImage& image, int x, int y, Mode mode) {
  switch (mode) {
    case Mode::Copy:
      dc.DibBlt(image.Dib, x, y);
      break;
    case Mode::TransparentZero:
      dc.TransBlt(image.Dib, x, y, 0);
      break;
    case Mode::TransparentMinusOne:
      dc.TransBlt(image.Dib, x, y, char(-1));
      break;
  }
}

struct BlitCase {
  const char* Name;
  int SurfaceW, SurfaceH;
  int ImageW, ImageH;
  int X, Y;
};

void PrintTo(const BlitCase& c, std::ostream* out) {
  *out << c.ImageW << "x" << c.ImageH << " at (" << c.X << ", " << c.Y << ") on " << c.SurfaceW
       << "x" << c.SurfaceH;
}

// Surface 37 x 23 has rows of 40 bytes: columns 37 to 39 are padding that the
// blits may fill.
const BlitCase kCases[] = {
    {"inside", 37, 23, 5, 4, 3, 2},
    {"inside, odd width", 37, 23, 13, 7, 10, 8},
    {"left edge", 37, 23, 13, 7, -4, 5},
    {"right edge into padding", 37, 23, 13, 7, 30, 5},
    {"top edge", 37, 23, 13, 7, 10, -3},
    {"bottom edge", 37, 23, 13, 7, 10, 20},
    {"top-left corner", 37, 23, 13, 7, -6, -2},
    {"top-right corner", 37, 23, 13, 7, 33, -2},
    {"bottom-left corner", 37, 23, 13, 7, -6, 19},
    {"bottom-right corner", 37, 23, 13, 7, 33, 19},
    {"only in the padding", 37, 23, 13, 7, 37, 5},
    {"outside left", 37, 23, 13, 7, -13, 5},
    {"outside right", 37, 23, 13, 7, 40, 5},
    {"outside top", 37, 23, 13, 7, 10, -7},
    {"outside bottom", 37, 23, 13, 7, 10, 23},
    {"far away", 37, 23, 13, 7, INT_MAX - 5, INT_MIN + 5},
    {"far away other side", 37, 23, 13, 7, INT_MIN + 5, INT_MAX - 5},
    {"wider and taller", 37, 23, 50, 30, -5, -4},
    {"one pixel", 37, 23, 1, 1, 36, 22},
    {"three wide", 37, 23, 3, 9, 38, 1},
    {"sixteen and more", 37, 23, 33, 5, 2, 2},
    {"17 wide at right", 37, 23, 17, 5, 22, 2},
    {"501 surface, into padding", 501, 10, 17, 3, 495, 2},
    {"501 surface, whole width", 501, 10, 510, 12, -3, -1},
    {"500 surface, background", 500, 12, 500, 12, 0, 0},
};

class BlitTable : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BlitTable, MatchesReferenceInEveryMode) {
  const BlitCase& c = GetParam();
  TestImage image(c.ImageW, c.ImageH, unsigned(c.ImageW * 131 + c.ImageH));
  for (Mode mode : {Mode::Copy, Mode::TransparentZero, Mode::TransparentMinusOne}) {
    MEM_DC dc(c.SurfaceW, c.SurfaceH);
    FillBackground(dc);
    std::vector<BYTE> expected = Reference(dc, image, c.X, c.Y, mode);
    Blit(dc, image, c.X, c.Y, mode);
    std::vector<BYTE> got(dc.Surface, dc.Surface + expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(int(got[i]), int(expected[i]))
          << "mode " << int(mode) << " at (" << i % dc.StorageWidth() << ", "
          << i / dc.StorageWidth() << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, BlitTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BlitCase>& info) {
                           std::string name;
                           for (const char* p = info.param.Name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(Blit, ZeroSizedOrMissingImagesDrawNothing) {
  MEM_DC dc(20, 20);
  FillBackground(dc);
  std::vector<BYTE> before(dc.Surface, dc.Surface + 400);
  TestImage image(4, 4, 1);
  DIB empty = image.Dib;
  empty.Info.biWidth = 0;
  dc.DibBlt(empty, 0, 0);
  empty = image.Dib;
  empty.Info.biHeight = -4;
  dc.TransBlt(empty, 0, 0, 0);
  empty = image.Dib;
  empty.hBits = nullptr;
  dc.DibBlt(empty, 0, 0);
  EXPECT_EQ(std::vector<BYTE>(dc.Surface, dc.Surface + 400), before);
}

// A pixel block shorter than the header says (a damaged image) is read only
// as far as it goes: whole rows within biSizeImage.
TEST(Blit, RowsBeyondThePixelBlockAreLeftOut) {
  TestImage image(13, 7, 5);
  image.Dib.Info.biSizeImage = 16 * 3 + 10;  // three whole rows and part of a fourth
  for (Mode mode : {Mode::Copy, Mode::TransparentZero}) {
    MEM_DC dc(37, 23);
    FillBackground(dc);
    TestImage shortImage(13, 3, 5);  // the same first three rows
    std::vector<BYTE> expected = Reference(dc, shortImage, 4, -1, mode);
    Blit(dc, image, 4, -1, mode);
    EXPECT_EQ(std::vector<BYTE>(dc.Surface, dc.Surface + expected.size()), expected);
  }
}

// Every form of the colour-keyed copy this processor runs, for every width up
// to 70 and three keys, against one decision per pixel; two rows with pitches
// wider than the rows, whose gaps must stay untouched.
TEST(TransRows, EveryFormMatchesThePerPixelRule) {
  std::mt19937 random(7);
  for (const TRANS_ROWS_FORM& form : TransRowsForms()) {
    for (BYTE key : {BYTE(0), BYTE(255), BYTE(0x80)}) {
      for (int width = 0; width <= 70; ++width) {
        const int srcPitch = width + 5, destPitch = width + 3;
        std::vector<BYTE> src(2 * srcPitch), dest(2 * destPitch);
        for (BYTE& b : src) b = (random() % 3 == 0) ? key : BYTE(random());
        for (BYTE& b : dest) b = BYTE(random());
        std::vector<BYTE> expected = dest;
        for (int y = 0; y < 2; ++y)
          for (int x = 0; x < width; ++x)
            if (src[y * srcPitch + x] != key) expected[y * destPitch + x] = src[y * srcPitch + x];
        form.Rows(dest.data(), destPitch, src.data(), srcPitch, width, 2, key);
        ASSERT_EQ(dest, expected) << form.Name << " width " << width << " key " << int(key);
      }
    }
  }
}

}  // namespace
