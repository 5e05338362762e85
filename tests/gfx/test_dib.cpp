// Sprite packs that load: every image's header, colour table and pixels as the
// file holds them, title search by containment without case, the not-found
// message, odd palette sizes, empty packs, and messages cut to their buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/image_files.h"
#include "gfx/MEMDC.h"

namespace {

using image_files::Component;

struct LoadCase {
  const char* Name;
  int PalEntries;
  std::vector<Component> Components;
  const char* Title;          // null: LoadSprites, else LoadSprite with it
  std::vector<int> Expected;  // the components that must come back, in order
  std::vector<std::string> Boxes;
  int Trailing = 0;  // bytes after the last component
  unsigned Version = 1;
};

const std::vector<Component> kHeros = {
    {"Photon 1", 2, 6, 24, 10}, {"Hero Ship", 8, 2, 16, 40}, {"Photon 2", 2, 6, 24, 70}};
const char* const kNotFound = "Sprite Loading Error... | Unable to Extract ";

const LoadCase kCases[] = {
    {"ThreeImagesOf8x2",
     256,
     {{"A", 8, 2, 16, 1}, {"B", 8, 2, 16, 50}, {"C", 8, 2, 16, 99}},
     nullptr,
     {0, 1, 2},
     {}},
    {"PaddedRowsOf5x3", 256, {{"Odd", 5, 3, 24, 7}}, nullptr, {0}, {}},
    {"MorePixelBytesThanRowsNeed", 256, {{"Odd", 3, 2, 13, 7}}, nullptr, {0}, {}},
    {"SixteenColours", 16, {{"A", 4, 1, 4, 1}, {"B", 3, 3, 12, 9}}, nullptr, {0, 1}, {}},
    {"OtherPaletteSizeHasNoBitCount", 100, {{"A", 4, 1, 4, 1}}, nullptr, {0}, {}},
    {"NoPalette", 0, {{"A", 4, 1, 4, 1}}, nullptr, {0}, {}},
    {"NoComponents", 256, {}, nullptr, {}, {}},
    {"NoComponentsToSearch", 256, {}, "Grass Land", {}, {std::string(kNotFound) + "GRASS LAND"}},
    {"TitleWithoutRegardToCase", 256, kHeros, "hero ship", {1}, {}},
    {"PartOfATitle", 256, kHeros, "Ship", {1}, {}},
    {"FirstContainingTitleWins", 256, kHeros, "photon", {0}, {}},
    {"EarlierTitleHoldingShip", 256, {{"Big SHIPyard", 4, 1, 4, 1}, kHeros[1]}, "Ship", {0}, {}},
    {"EmptyTitleIsInEveryTitle", 256, kHeros, "", {0}, {}},
    {"NoTitleContainsIt", 256, kHeros, "Bonus ship", {}, {std::string(kNotFound) + "BONUS SHIP"}},
    {"FifteenCharacterTitle", 256, {{"ABCDEFGHIJKLMNO", 4, 1, 4, 3}}, "mno", {0}, {}},
    {"BytesAfterTheLastImage", 256, {{"A", 4, 1, 4, 3}}, nullptr, {0}, {}, 5},
    {"VersionIsNotExamined", 256, {{"A", 4, 1, 4, 3}}, "a", {0}, {}, 0, 0xBEEF},
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.Name; }

class SpritePack : public image_files::LoaderTest,
                   public ::testing::WithParamInterface<LoadCase> {};

// The image must be the component as the file holds it, and must draw its
// Width x Height pixels and nothing of its padding.
void ExpectImage(const DIB& dib, const Component& c, int palEntries) {
  BITMAPINFOHEADER expected{};
  expected.biWidth = c.Width;
  expected.biHeight = c.Height;
  expected.biSizeImage = c.SizeImage;
  expected.biClrUsed = DWORD(palEntries);
  expected.biBitCount = (palEntries == 16 || palEntries == 256) ? 8 : 0;
  EXPECT_EQ(std::memcmp(&dib.Info, &expected, sizeof expected), 0) << c.Title;
  ASSERT_NE(dib.Palette, nullptr);
  for (int i = 0; i < palEntries; ++i) {
    const RGBQUAD& entry = dib.Palette[i];
    ASSERT_EQ(entry.rgbBlue, image_files::PaletteByte(i, 0)) << i;
    ASSERT_EQ(entry.rgbGreen, image_files::PaletteByte(i, 1)) << i;
    ASSERT_EQ(entry.rgbRed, image_files::PaletteByte(i, 2)) << i;
    ASSERT_EQ(entry.rgbReserved, 0) << i;
  }
  ASSERT_NE(dib.hBits, nullptr);
  const BYTE* bits = static_cast<const BYTE*>(dib.hBits);
  for (uint32_t j = 0; j < c.SizeImage; ++j) ASSERT_EQ(bits[j], PixelByte(c, j)) << j;

  MEM_DC dc(16, 16);
  std::memset(dc.Surface, 0xEE, 16 * 16);
  dc.DibBlt(dib, 1, 1);
  int pitch = (c.Width + 3) & ~3;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      bool inside = x >= 1 && x <= c.Width && y >= 1 && y <= c.Height;
      BYTE want = inside ? bits[(y - 1) * pitch + (x - 1)] : 0xEE;
      ASSERT_EQ(dc.Surface[y * 16 + x], want) << c.Title << " at " << x << "," << y;
    }
}

TEST_P(SpritePack, LoadsAsTheFileSays) {
  const LoadCase& t = GetParam();
  std::vector<uint8_t> bytes =
      image_files::PackBytes(t.PalEntries, t.Components, std::nullopt, t.Version);
  bytes.insert(bytes.end(), t.Trailing, 0xCC);
  std::string path = Write("pack.zrk", bytes);
  MEM_DC dc(4, 4);
  if (!t.Title) {
    DIB* pack = dc.LoadSprites(path.c_str());
    ASSERT_NE(pack, nullptr);
    int count = SpriteCount(pack);
    ASSERT_EQ(count, int(t.Expected.size()));
    for (int i = 0; i < count; ++i) ExpectImage(pack[i], t.Components[t.Expected[i]], t.PalEntries);
    for (int i = count; i < kSpriteSlots; ++i) {
      DIB empty{};
      EXPECT_EQ(std::memcmp(&pack[i], &empty, sizeof empty), 0) << "slot " << i;
    }
    dc.FreeDibs(pack, 0, count);
    FreeSpriteArray(pack);
  } else {
    DIB dib = dc.LoadSprite(path.c_str(), t.Title);
    if (t.Expected.empty()) {
      DIB empty{};
      EXPECT_EQ(std::memcmp(&dib, &empty, sizeof empty), 0);
    } else {
      ExpectImage(dib, t.Components[t.Expected[0]], t.PalEntries);
    }
    dc.FreeDib(dib);
  }
  // Every image owns its blocks: releasing them all reports nothing.
  EXPECT_EQ(Backend->Boxes, t.Boxes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpritePack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SpritePack, EveryImageOfAPackHasItsOwnBlocks) {
  std::string path = Write("three.zrk", image_files::PackBytes(256, kHeros));
  MEM_DC dc(4, 4);
  DIB* pack = dc.LoadSprites(path.c_str());
  DIB single = dc.LoadSprite(path.c_str(), "Photon 1");
  ASSERT_EQ(SpriteCount(pack), 3);
  EXPECT_NE(pack[0].Palette, pack[1].Palette);
  EXPECT_NE(pack[0].Palette, single.Palette);
  EXPECT_NE(pack[0].hBits, single.hBits);
  pack[0].Palette[5].rgbRed ^= 0xFF;
  EXPECT_EQ(single.Palette[5].rgbRed, image_files::PaletteByte(5, 2));
  dc.FreeDibs(pack, 0, 3);
  FreeSpriteArray(pack);
  dc.FreeDib(single);
  EXPECT_TRUE(Backend->Boxes.empty());
  EXPECT_EQ(SpriteCount(pack), 0) << "a released array is forgotten";
  EXPECT_EQ(SpriteCount(nullptr), 0);
  FreeSpriteArray(nullptr);
}

TEST_F(SpritePack, ABigPackGetsAsManySlotsAsImages) {
  std::vector<Component> frames;
  for (int i = 0; i < 11; ++i) frames.push_back({"F" + std::to_string(i), 1, 1, 4, uint8_t(i)});
  std::string path = Write("big.zrk", image_files::PackBytes(16, frames));
  MEM_DC dc(4, 4);
  DIB* pack = dc.LoadSprites(path.c_str());
  ASSERT_EQ(SpriteCount(pack), 11);
  EXPECT_EQ(static_cast<BYTE*>(pack[10].hBits)[0], 10);
  dc.FreeDibs(pack, 0, SpriteCount(pack));
  FreeSpriteArray(pack);
}

struct OpenCase {
  const char* Loader;
  const char* Title;
  UINT Style;
};

// A missing file cannot be opened; a folder is no image file.
TEST_F(SpritePack, UnopenableFilesAreReportedByEachLoader) {
  MEM_DC dc(4, 4);
  const OpenCase cases[] = {{"LoadSprites", "Error Loading Sprites... | ", MB_OK},
                            {"LoadSprite", "Error Loading Sprite... | ", MB_OK},
                            {"LoadBitmapA", "Error Loading Bitmap... | ", MB_ICONEXCLAMATION}};
  std::filesystem::create_directory(Dir / "folder");
  // Each loader is given files of its own: a pack refused once is not reported again.
  for (std::string name : {"Missing.zrk", "folder"})
    for (const OpenCase& c : cases) {
      std::string path = (Dir / name).string();
      if (name == "folder") {
        path = (Dir / name / c.Loader).string();
        std::filesystem::create_directory(path);
      } else {
        path += c.Loader;
      }
      SCOPED_TRACE(path);
      std::string text = name == "folder"
                             ? "Could Not Read " + path + ": it is a folder, not a file!"
                             : "Could Not Open " + path + "!";
      Backend->Boxes.clear();
      Backend->Styles.clear();
      DIB dib{};
      DIB* pack = nullptr;
      if (std::string(c.Loader) == "LoadSprites") pack = dc.LoadSprites(path.c_str());
      if (std::string(c.Loader) == "LoadSprite") dib = dc.LoadSprite(path.c_str(), "Hero Ship");
      if (std::string(c.Loader) == "LoadBitmapA") dib = dc.LoadBitmapA(path.c_str());
      EXPECT_EQ(Backend->Boxes, std::vector<std::string>{c.Title + text});
      EXPECT_EQ(Backend->Styles, std::vector<UINT>{c.Style});
      DIB empty{};
      EXPECT_EQ(std::memcmp(&dib, &empty, sizeof empty), 0);
      if (pack) {
        EXPECT_EQ(SpriteCount(pack), 0);
        EXPECT_EQ(std::memcmp(&pack[kSpriteSlots - 1], &empty, sizeof empty), 0);
        FreeSpriteArray(pack);
      }
    }
}

// Names and titles far longer than the message buffers are cut, never overrun.
TEST_F(SpritePack, LongNamesAndTitlesAreCutToTheBuffer) {
  std::string longName = (Dir / std::string(400, 'n')).string();
  std::string longTitle(400, 'q');
  std::string pack = Write("p.zrk", image_files::PackBytes(16, kHeros));
  MEM_DC dc(4, 4);
  FreeSpriteArray(dc.LoadSprites(longName.c_str()));
  dc.LoadSprite(pack.c_str(), longTitle.c_str());
  dc.LoadBitmapA(longName.c_str());
  ASSERT_EQ(Backend->Boxes.size(), 3u);
  auto text = [&](int i) { return Backend->Boxes[i].substr(Backend->Boxes[i].find(" | ") + 3); };
  EXPECT_EQ(text(0), ("Could Not Open " + longName).substr(0, 249));
  EXPECT_EQ(text(1), "Unable to Extract " + std::string(249 - 18, 'Q'));
  EXPECT_EQ(text(2), ("Could Not Open " + longName).substr(0, 199));
}

}  // namespace
