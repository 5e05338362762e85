// Damaged sprite packs: every count and size a pack cannot hold is reported in
// one message, once in a run, and what comes back is safe to draw, to take a
// palette from and to release.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/image_files.h"
#include "formats/halftone.h"
#include "gfx/MEMDC.h"
#include "host/services/screen_context.h"
#include "host/window.h"

namespace {

using image_files::Component;
using image_files::PackBytes;

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
  bytes.resize(keep);
  return bytes;
}

const std::vector<Component> kThree = {
    {"Hero Ship", 8, 2, 16, 1}, {"Photon 1", 8, 2, 16, 2}, {"Photon 2", 8, 2, 16, 3}};
const size_t kAfterPalette = 8 + 256 * 3;

struct DamageCase {
  const char* Name;
  std::vector<uint8_t> Bytes;
  const char* Fault;
};

const DamageCase kCases[] = {
    {"EmptyFile", {}, "the file ends inside its 8-byte header"},
    {"HeaderCut", Cut(PackBytes(256, kThree), 5), "the file ends inside its 8-byte header"},
    {"PaletteOver256", PackBytes(300, {}),
     "its palette has 300 entries, more than the 256 an image can use"},
    {"PaletteCut", Cut(PackBytes(256, kThree), 108),
     "its palette of 256 entries runs past the end of the file"},
    {"NegativeCount", PackBytes(256, kThree, -1), "it claims -1 images"},
    {"CountBeyondTheFile", PackBytes(256, kThree, 1000),
     "it claims 1000 images but has room for at most 4"},
    {"ComponentHeaderCut", Cut(PackBytes(256, kThree), kAfterPalette + 2 * 43 + 10),
     "the file ends inside the header of image #2"},
    {"NegativeWidth", PackBytes(256, {{"A", -5, 3, 24, 1}}),
     "image #0 has an impossible size of -5 x 3"},
    {"NegativeHeight", PackBytes(256, {{"A", 4, -1, 24, 1}}),
     "image #0 has an impossible size of 4 x -1"},
    {"AbsurdHeight", PackBytes(256, {{"A", 1, 20000, 4, 1}}),
     "image #0 has an impossible size of 1 x 20000"},
    {"WidthThatWouldOverflow", PackBytes(256, {{"A", 0x7FFFFFFF, 0, 0, 1}}),
     "image #0 has an impossible size of 2147483647 x 0"},
    {"PixelBytesFewerThanRowsNeed", PackBytes(256, {{"A", 5, 3, 20, 1}}),
     "image #0 holds 20 pixel bytes but 5 x 3 needs 24"},
    {"PixelsCut", Cut(PackBytes(256, kThree), kAfterPalette + 3 * 43 - 6),
     "image #2 runs past the end of the file"},
    {"DamageAfterTheWantedImage",
     Cut(PackBytes(256, {kThree[0], {"Photon 1", 8, 20, 160, 2}, kThree[2]}),
         kAfterPalette + 43 + 27 + 100),
     "image #1 runs past the end of the file"},
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.Name; }

class DamagedPack : public image_files::LoaderTest,
                    public ::testing::WithParamInterface<DamageCase> {};

// The empty image: drawn, handed to BitmapPalette (which falls back on the
// halftone colours) and released without a word.
void ExpectEmptyAndSafe(MEM_DC& dc, const DIB& dib) {
  DIB empty{};
  EXPECT_EQ(std::memcmp(&dib, &empty, sizeof empty), 0);
  dc.DibBlt(dib, 0, 0);
  dc.TransBlt(dib, -1, -1, 0);
  HPALETTE palette = dc.BitmapPalette(GetDC(nullptr), dib);
  RGBQUAD halftone[256];
  HalftoneColorTable(halftone);
  EXPECT_EQ(std::memcmp(dc.ColorTable, halftone, sizeof halftone), 0);
  host::MainScreenContext().Selected = nullptr;
  DeletePalette(palette);
  dc.FreeDib(dib);
}

TEST_P(DamagedPack, IsReportedOnceByEachLoaderAndGivesSafeResults) {
  const DamageCase& t = GetParam();
  std::string path = Write("Damaged.zrk", t.Bytes);
  std::string text = "Could Not Read " + path + ": " + t.Fault + "!";
  MEM_DC dc(8, 8);

  DIB* pack = dc.LoadSprites(path.c_str());
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(SpriteCount(pack), 0);
  for (int i = 0; i < kSpriteSlots; ++i) ExpectEmptyAndSafe(dc, pack[i]);
  dc.FreeDibs(pack, 0, SpriteCount(pack));
  FreeSpriteArray(pack);
  EXPECT_EQ(Backend->Boxes, std::vector<std::string>{"Error Loading Sprites... | " + text});

  // A copy of its own: the same pack again would not be told of again.
  Backend->Boxes.clear();
  std::string copy = Write("Copy.zrk", t.Bytes);
  ExpectEmptyAndSafe(dc, dc.LoadSprite(copy.c_str(), "Hero Ship"));
  EXPECT_EQ(Backend->Boxes, std::vector<std::string>{"Error Loading Sprite... | Could Not Read " +
                                                     copy + ": " + t.Fault + "!"});
  EXPECT_EQ(Backend->Styles, (std::vector<UINT>{MB_OK, MB_OK}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A pack is refused once in a run: asked for again by either loader while it is
// unchanged it gives the empty result without a word and without being read,
// even when its bytes were mended in place behind the same time stamp. A pack
// changed since is read anew, and a new failure of it is told once again.
TEST_F(DamagedPack, IsRefusedOnceAndNotReadAgainUntilItChanges) {
  namespace fs = std::filesystem;
  std::vector<uint8_t> sound = PackBytes(256, kThree);
  std::string path = Write("Scenes.zrk", PackBytes(256, kThree, 1000));
  const std::string told = "Error Loading Sprite... | Could Not Read " + path +
                           ": it claims 1000 images but has room for at most 4!";
  MEM_DC dc(8, 8);
  for (int level = 0; level < 3; ++level)
    ExpectEmptyAndSafe(dc, dc.LoadSprite(path.c_str(), "Hero"));
  DIB* pack = dc.LoadSprites(path.c_str());
  EXPECT_EQ(SpriteCount(pack), 0);
  FreeSpriteArray(pack);
  EXPECT_EQ(Backend->Boxes, std::vector<std::string>{told});

  fs::file_time_type stamp = fs::last_write_time(path);
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  std::fwrite(sound.data(), 1, sound.size(), file);
  std::fclose(file);
  fs::last_write_time(path, stamp);
  ExpectEmptyAndSafe(dc, dc.LoadSprite(path.c_str(), "Hero"));

  fs::last_write_time(path, stamp + std::chrono::seconds(1));
  DIB hero = dc.LoadSprite(path.c_str(), "Hero");
  EXPECT_EQ(hero.Info.biWidth, 8);
  dc.FreeDib(hero);
  EXPECT_EQ(Backend->Boxes.size(), 1u);

  fs::remove(path);
  for (int level = 0; level < 2; ++level)
    ExpectEmptyAndSafe(dc, dc.LoadSprite(path.c_str(), "Hero"));
  EXPECT_EQ(Backend->Boxes, (std::vector<std::string>{
                                told, "Error Loading Sprite... | Could Not Open " + path + "!"}));
}

// A long path is shortened from the front so that the fault still shows.
TEST_F(DamagedPack, LongPathKeepsTheFaultInTheMessage) {
  std::filesystem::path deep = Dir / std::string(200, 'd');
  std::filesystem::create_directories(deep);
  std::string path = Write((deep.filename() / "Cut.zrk").string(), Cut(PackBytes(256, {}), 5));
  MEM_DC dc(8, 8);
  FreeSpriteArray(dc.LoadSprites(path.c_str()));
  ASSERT_EQ(Backend->Boxes.size(), 1u);
  std::string text = Backend->Boxes[0].substr(Backend->Boxes[0].find(" | ") + 3);
  EXPECT_LT(text.size(), 250u);
  EXPECT_EQ(text, "Could Not Read ..." + path.substr(path.size() - 122) +
                      ": the file ends inside its 8-byte header!");
}

}  // namespace
