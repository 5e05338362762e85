// Bitmap files: an 8-bit bottom-up file comes back top-down with its header
// and colour table as stored; every other kind, and damaged files, are refused
// with one message and the empty image.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/image_files.h"
#include "gfx/MEMDC.h"

namespace {

using namespace image_files;

// Stored bottom row first: the bottom row is 1 2 3, the top row 4 5 6; the
// fourth byte of each row is padding.
const std::vector<uint8_t> kRows = {1, 2, 3, 0xA, 4, 5, 6, 0xB};

class Bitmap : public LoaderTest {};

TEST_F(Bitmap, EightBit3x2IsTurnedTopDown) {
  std::string path = Write("small.bmp", BmpBytes(3, 2, kRows));
  MEM_DC dc(4, 4);
  DIB dib = dc.LoadBitmapA(path.c_str());
  EXPECT_TRUE(Backend->Boxes.empty());
  EXPECT_EQ(dib.Info.biWidth, 3);
  EXPECT_EQ(dib.Info.biHeight, 2);
  EXPECT_EQ(dib.Info.biSizeImage, 8u) << "the row size times the height, not the file's 0";
  EXPECT_EQ(dib.Info.biClrUsed, 256u);
  EXPECT_EQ(dib.Info.biSize, 40u);
  EXPECT_EQ(dib.Info.biPlanes, 1);
  EXPECT_EQ(dib.Info.biBitCount, 8);
  EXPECT_EQ(dib.Info.biXPelsPerMeter, 2835) << "other fields keep the file's values";
  ASSERT_NE(dib.hBits, nullptr);
  const BYTE* bits = static_cast<const BYTE*>(dib.hBits);
  EXPECT_EQ(std::vector<BYTE>(bits, bits + 8), (std::vector<BYTE>{4, 5, 6, 0xB, 1, 2, 3, 0xA}));
  ASSERT_NE(dib.Palette, nullptr);
  std::vector<uint8_t> file = BmpBytes(3, 2, kRows);
  EXPECT_EQ(std::memcmp(dib.Palette, file.data() + 54, 1024), 0) << "reserved bytes included";
  dc.DibBlt(dib, 0, 0);
  EXPECT_EQ(dc.Surface[0], 4);
  EXPECT_EQ(dc.Surface[4 + 2], 3);
  EXPECT_EQ(dc.Surface[3], 255) << "padding is not drawn";
  dc.FreeDib(dib);
  EXPECT_TRUE(Backend->Boxes.empty());
}

std::vector<uint8_t> With(size_t at, uint32_t value, size_t at2 = 0, uint32_t value2 = 0) {
  std::vector<uint8_t> bytes = BmpBytes(3, 2, kRows);
  SetU32(bytes, at, value);
  if (at2) SetU32(bytes, at2, value2);
  return bytes;
}

std::vector<uint8_t> WithBitCount(unsigned bits) {
  std::vector<uint8_t> bytes = BmpBytes(3, 2, kRows);
  bytes[kBiBitCount] = uint8_t(bits);
  return bytes;
}

std::vector<uint8_t> First(size_t keep) {
  std::vector<uint8_t> bytes = BmpBytes(3, 2, kRows);
  bytes.resize(keep);
  return bytes;
}

struct RefusedCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
  const char* Fault;  // null: not a bitmap at all
};

const RefusedCase kRefused[] = {
    {"NotBM", With(0, 0x00004D58), nullptr},
    {"OneByte", {'B'}, nullptr},
    {"HeaderCut", First(30), "the file ends inside its header"},
    {"OneBit", WithBitCount(1), "it has 1 bits per pixel; only 8-bit bitmaps are read"},
    {"FourBit", WithBitCount(4), "it has 4 bits per pixel; only 8-bit bitmaps are read"},
    {"TwentyFourBit", WithBitCount(24), "it has 24 bits per pixel; only 8-bit bitmaps are read"},
    {"Compressed", With(kBiCompression, 1), "it is compressed; only uncompressed bitmaps are read"},
    {"TopDown", With(kBiHeight, uint32_t(-2)),
     "it is stored top-down; only bottom-up bitmaps are read"},
    {"ZeroWidth", With(kBiWidth, 0), "it has an impossible size of 0 x 2"},
    {"AbsurdWidth", With(kBiWidth, 100000), "it has an impossible size of 100000 x 2"},
    {"ShortColourTable", With(kBiClrUsed, 16, kBfOffBits, 54 + 64),
     "its colour table is not the full 256 entries followed by the pixels"},
    {"GapBeforePixels", With(kBfOffBits, 2000),
     "its colour table is not the full 256 entries followed by the pixels"},
    {"OtherHeaderSize", With(kBiSize, 124),
     "its header is 124 bytes; only 40-byte headers are read"},
    {"PixelsCut", First(1078 + 5), "the file ends before its last pixel row"},
    {"ColourTableCut", First(600), "the file ends before its last pixel row"},
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Name; }

class RefusedBitmap : public LoaderTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedBitmap, GivesOneMessageAndTheEmptyImage) {
  const RefusedCase& t = GetParam();
  std::string path = Write("Refused.bmp", t.Bytes);
  MEM_DC dc(4, 4);
  DIB dib = dc.LoadBitmapA(path.c_str());
  std::string box = t.Fault
                        ? "Error Loading Bitmap... | Could Not Read " + path + ": " + t.Fault + "!"
                        : "Error | Invalid Bitmap Format!";
  EXPECT_EQ(Backend->Boxes, std::vector<std::string>{box});
  EXPECT_EQ(Backend->Styles, std::vector<UINT>{MB_ICONEXCLAMATION});
  DIB empty{};
  EXPECT_EQ(std::memcmp(&dib, &empty, sizeof empty), 0);
  dc.DibBlt(dib, 0, 0);
  dc.FreeDib(dib);
  EXPECT_EQ(Backend->Boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedBitmap, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
