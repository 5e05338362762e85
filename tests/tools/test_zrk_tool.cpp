// The pack tool: a pack extracted to PNG files and built again is the same
// pack byte for byte; palettes that differ, long titles, damaged packs and
// PNG files without a palette are refused with a clear reason; inputs that are
// not regular files or are too large are refused unread, and every output is a
// new file put in place by a rename, never written through a link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/bounded_call.h"
#include "formats/png_writer.h"
#include "formats/zrk_file.h"
#include "tools/zrk/names.h"
#include "tools/zrk/zrk_tool.h"

namespace {

namespace fs = std::filesystem;

// Packs are made in memory by PackBytes, saved by the ZrkTool fixture in a folder of the test's
// own, and handed to the tool's list, extract and build calls. Those calls report through the
// fixture's Out and Err, which keep growing until a test empties them, and the tests compare
// return codes, exact messages and file bytes. Build takes the paths that Extracted picks out of
// Out, so extraction has to come first. File naming is checked at the end without the fixture.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

struct Image {
  std::string Title;
  int Width;
  int Height;
};

// A pack as the game's packs are made: 256 entries, version 1, padding zero.
// Palette entry i is (blue, green, red) = (i + shift, 2i, 255 - i).
std::vector<uint8_t> PackBytes(const std::vector<Image>& images, int shift = 0) {
  std::vector<uint8_t> out;
  PutU32(out, uint32_t(images.size()));
  // Two 16-bit fields, low byte first: 0, 1 is 0 + 1 * 256 = 256, and 1, 0 is 1.
  out.insert(out.end(), {0, 1, 1, 0});  // 256 entries, version 1
  // The casts wrap modulo 256, so entry 200 has green 400 - 256 = 144. A shift changes blue alone,
  // in every entry.
  for (int i = 0; i < 256; ++i)
    out.insert(out.end(), {uint8_t(i + shift), uint8_t(2 * i), uint8_t(255 - i)});
  // Runs on across the images and wraps after 255, so neighbouring rows and images differ and a
  // mix-up shows in the bytes.
  uint8_t pixel = 1;
  for (const Image& image : images) {
    // copy adds no terminator; the zeroed fifteenth byte provides it even for a title of 14
    // characters.
    char title[15] = {};
    image.Title.copy(title, 14);
    out.insert(out.end(), title, title + 15);
    // Rows are padded to a multiple of 4 bytes: width 5 gives 8, 33 gives 36, and 8 stays 8.
    int stride = (image.Width + 3) & ~3;
    PutU32(out, uint32_t(image.Width));
    PutU32(out, uint32_t(image.Height));
    PutU32(out, uint32_t(stride * image.Height));
    for (int y = 0; y < image.Height; ++y)
      for (int x = 0; x < stride; ++x) out.push_back(x < image.Width ? pixel++ : 0);
  }
  return out;
}

class ZrkTool : public ::testing::Test {
 protected:
  fs::path Dir;
  std::ostringstream Out, Err;

  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "zorvites_zrk_XXXXXX";
    // mkdtemp writes the unique name over the X characters in place, which is why the pattern is a
    // modifiable string.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = (Dir / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  std::vector<uint8_t> Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
  }
  // Every file and folder under the test's folder, by its path from there,
  // links by what they point to ("name -> target").
  std::vector<std::string> Tree() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(Dir)) {
      std::string name = entry.path().lexically_relative(Dir).string();
      if (entry.is_symlink()) name += " -> " + fs::read_symlink(entry.path()).string();
      names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // The files extract printed, one a line.
  std::vector<std::string> Extracted() {
    std::vector<std::string> files;
    std::istringstream lines(Out.str());
    for (std::string line; std::getline(lines, line);) files.push_back(line);
    Out.str("");
    return files;
  }
};

TEST_F(ZrkTool, ExtractThenBuildGivesTheSamePack) {
  // Widths 8, 5, 1 and 33 cover rows without padding and rows with 3 padding bytes. The 692 pixels
  // together use every palette index.
  std::vector<uint8_t> original =
      PackBytes({{"Hero Ship", 8, 2}, {"Photon 1", 5, 3}, {"Odd", 1, 1}, {"Big", 33, 20}});
  std::string pack = Write("Heros.zrk", original);
  ASSERT_EQ(ZrkExtract(pack, (Dir / "out").string(), Out, Err), 0) << Err.str();
  std::vector<std::string> files = Extracted();
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(fs::path(files[0]).filename(), "Hero Ship.png");
  std::string rebuilt = (Dir / "Rebuilt.zrk").string();
  // The files go in as extract printed them; the byte comparison depends on that order.
  ASSERT_EQ(ZrkBuild(rebuilt, files, Out, Err), 0) << Err.str();
  EXPECT_TRUE(Read(rebuilt) == original);
}

TEST_F(ZrkTool, ListShowsTitlesSizesAndPalette) {
  std::string pack = Write("Misc.zrk", PackBytes({{"Hero Ship", 8, 2}, {"Dot", 1, 1}}));
  ASSERT_EQ(ZrkList(pack, Out, Err), 0);
  // Sizes count padded rows: the 1 x 1 image takes a stride of 4, hence 4 bytes.
  EXPECT_EQ(Out.str(), pack +
                           ": 2 images, palette of 256 entries, version 1\n"
                           "  #0  \"Hero Ship\"  8 x 2  16 bytes\n"
                           "  #1  \"Dot\"  1 x 1  4 bytes\n");
}

TEST_F(ZrkTool, ImagesWithAnotherPaletteAreRefused) {
  std::string a = Write("a.zrk", PackBytes({{"One", 4, 4}}));
  std::string b = Write("b.zrk", PackBytes({{"Two", 4, 4}}, 1));
  ASSERT_EQ(ZrkExtract(a, (Dir / "a").string(), Out, Err), 0);
  ASSERT_EQ(ZrkExtract(b, (Dir / "b").string(), Out, Err), 0);
  // Both extractions wrote to the same Out, so files[0] comes from a.zrk and files[1] from b.zrk.
  std::vector<std::string> files = Extracted();
  std::string target = (Dir / "mixed.zrk").string();
  EXPECT_EQ(ZrkBuild(target, files, Out, Err), 1);
  // The message gives red, green, blue, while the pack stores blue first: the shifted entry 0 is
  // stored as 1, 0, 255 and shown as 255,0,1.
  EXPECT_EQ(Err.str(), "zrk: " + files[1] + ": its palette differs from the one of " + files[0] +
                           " (entry 0 is 255,0,1, not 255,0,0); all images of a pack share one"
                           " palette\n");
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(ZrkTool, TitlesLongerThan14AreRefused) {
  std::string pack = Write("p.zrk", PackBytes({{"Fourteen chars", 2, 2}}));
  ASSERT_EQ(ZrkExtract(pack, Dir.string(), Out, Err), 0);
  fs::path longer = Dir / "Fifteen charsXY.png";
  // Build takes the title from the file name, so renaming is enough to make it 15 characters long.
  fs::rename(Extracted()[0], longer);
  EXPECT_EQ(ZrkBuild((Dir / "x.zrk").string(), {longer.string()}, Out, Err), 1);
  EXPECT_NE(Err.str().find("the title \"Fifteen charsXY\" is longer than 14 characters"),
            std::string::npos)
      << Err.str();
}

TEST_F(ZrkTool, DamagedPacksAndPlainPngsAreRefused) {
  std::vector<uint8_t> cut = PackBytes({{"A", 8, 8}});
  // The last byte is the image's last pixel: its header still promises 64 bytes, but 63 remain.
  cut.resize(cut.size() - 1);
  std::string pack = Write("cut.zrk", cut);
  EXPECT_EQ(ZrkList(pack, Out, Err), 1);
  EXPECT_EQ(Err.str(), "zrk: " + pack + ": image #0 runs past the end of the file\n");

  std::vector<uint8_t> rgb(12, 200);
  host::PNG_PICTURE picture;
  picture.Width = 2;
  picture.Height = 2;
  picture.Kind = host::PngPixels::Rgb;
  picture.Pixels = rgb.data();
  std::string plain = (Dir / "plain.png").string(), error;
  ASSERT_TRUE(host::WritePng(plain, picture, &error)) << error;
  // The message from the list call is still in Err and would spoil the exact comparison below.
  Err.str("");
  EXPECT_EQ(ZrkBuild((Dir / "x.zrk").string(), {plain}, Out, Err), 1);
  EXPECT_EQ(Err.str(), "zrk: " + plain + ": not an indexed-colour (palette) PNG\n");

  char* usage[] = {const_cast<char*>("zrk"), const_cast<char*>("list")};
  // A command line without its pack gives 2, apart from the 1 of a refused file.
  EXPECT_EQ(ZrkMain(2, usage, Out, Err), 2);
}

// What a link planted in a shared folder points at.
constexpr char kVictim[] = "victim.txt";

TEST_F(ZrkTool, OutputsReplaceLinksAtTheirNamesAndNeverWriteThroughThem) {
  std::string pack = Write("Heros.zrk", PackBytes({{"Hero Ship", 8, 2}, {"Dot", 1, 1}}));
  std::ofstream(Dir / kVictim) << "precious";
  fs::path victim = Dir / kVictim;
  fs::create_directory(Dir / "out");
  fs::create_symlink(victim, Dir / "out" / "Hero Ship.png");
  fs::create_symlink(victim, Dir / "New.zrk");
  fs::create_symlink(victim, Dir / "New.zrk.tmp");

  ASSERT_EQ(ZrkExtract(pack, (Dir / "out").string(), Out, Err), 0) << Err.str();
  std::vector<std::string> files = Extracted();
  ASSERT_EQ(ZrkBuild((Dir / "New.zrk").string(), files, Out, Err), 0) << Err.str();

  std::ifstream kept(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
  EXPECT_TRUE(Read((Dir / "New.zrk").string()) == Read(pack));
  EXPECT_EQ(Tree(),
            (std::vector<std::string>{"Heros.zrk", "New.zrk", "New.zrk.tmp -> " + victim.string(),
                                      "out", "out/Dot.png", "out/Hero Ship.png", kVictim}));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(files[0])));
}

TEST_F(ZrkTool, ExtractingAgainReplacesThePicturesAndKeepsTheirMode) {
  std::string pack = Write("Heros.zrk", PackBytes({{"Hero Ship", 8, 2}, {"Dot", 1, 1}}));
  std::string out = (Dir / "out").string();
  ASSERT_EQ(ZrkExtract(pack, out, Out, Err), 0) << Err.str();
  std::vector<std::string> files = Extracted();
  std::vector<uint8_t> first = Read(files[0]);
  std::ofstream(files[0]) << "edited in a paint program";
  ASSERT_EQ(chmod(files[0].c_str(), 0640), 0);
  fs::remove(files[1]);

  ASSERT_EQ(ZrkExtract(pack, out, Out, Err), 0) << Err.str();
  EXPECT_EQ(Extracted(), files);
  EXPECT_TRUE(Read(files[0]) == first);
  struct stat info;
  ASSERT_EQ(stat(files[0].c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(stat(files[1].c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
  EXPECT_EQ(Tree(),
            (std::vector<std::string>{"Heros.zrk", "out", "out/Dot.png", "out/Hero Ship.png"}));
}

TEST_F(ZrkTool, AFailedWriteLeavesNoTemporaryFile) {
  std::string pack = Write("p.zrk", PackBytes({{"A", 2, 2}, {"B", 2, 2}}));
  fs::create_directories(Dir / "out" / "B.png");
  fs::create_directory(Dir / "Folder.zrk");
  std::string out = (Dir / "out").string();
  EXPECT_EQ(ZrkExtract(pack, out, Out, Err), 1);
  EXPECT_EQ(Err.str(), "zrk: " + out + "/B.png: Is a directory\n");
  std::vector<std::string> files = Extracted();
  Err.str("");
  EXPECT_EQ(ZrkBuild((Dir / "Folder.zrk").string(), files, Out, Err), 1);
  EXPECT_EQ(Err.str(), "zrk: " + (Dir / "Folder.zrk").string() + ": Is a directory\n");
  Err.str("");
  EXPECT_EQ(ZrkExtract(pack, pack, Out, Err), 1);
  EXPECT_EQ(Err.str(), "zrk: " + pack + ": not a folder\n");
  std::string error;
  EXPECT_FALSE(
      WriteZrkFile((Dir / "Big.zrk").string(), std::vector<uint8_t>(kZrkLargestFile + 1), &error));
  EXPECT_EQ(error, "the pack would be 67108865 bytes, more than the 64 MB the game reads");
  EXPECT_EQ(Tree(),
            (std::vector<std::string>{"Folder.zrk", "out", "out/A.png", "out/B.png", "p.zrk"}));
}

// Every input that is not a regular file within its limit is refused with one
// line, at once and without reading it: the pack of list and extract, the
// pictures of build.
TEST_F(ZrkTool, InputsThatAreNotRegularFilesOrTooLargeAreRefusedUnread) {
  ASSERT_EQ(mkfifo((Dir / "pipe").c_str(), 0600), 0);
  fs::create_directory(Dir / "folder");
  int fd = open((Dir / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, off_t(3) << 30), 0);  // sparse: takes no room on the disk
  close(fd);
  struct Case {
    std::string Path;
    const char* Reason;
    const char* PngReason;  // for build, where it differs
  };
  const Case cases[] = {
      {"/dev/zero", "it is a device, not a file", nullptr},
      {(Dir / "pipe").string(), "it is a pipe, not a file", nullptr},
      {(Dir / "folder").string(), "it is a folder, not a file", nullptr},
      {(Dir / "huge").string(), "the file is larger than 64 MB", "the file is larger than 128 MB"},
      {(Dir / "missing").string(), "No such file or directory", nullptr},
  };
  std::string out = (Dir / "out").string(), pack = (Dir / "New.zrk").string();
  for (const Case& c : cases) {
    for (const char* command : {"list", "extract", "build"}) {
      SCOPED_TRACE(std::string(command) + " " + c.Path);
      bounded::Outcome outcome = bounded::Run([&] {
        std::ostringstream report, errors;
        std::string name = command;
        int status = name == "list"      ? ZrkList(c.Path, report, errors)
                     : name == "extract" ? ZrkExtract(c.Path, out, report, errors)
                                         : ZrkBuild(pack, {c.Path}, report, errors);
        return std::to_string(status) + " " + errors.str();
      });
      ASSERT_TRUE(outcome.Finished) << "the command did not end";
      const char* reason = std::string(command) == "build" && c.PngReason ? c.PngReason : c.Reason;
      EXPECT_EQ(outcome.Text, "1 zrk: cannot read " + c.Path + ": " + reason + "\n");
    }
  }
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(pack));
}

// Titles a pack can hold that would name files elsewhere, hidden or clashing.
TEST_F(ZrkTool, CraftedTitlesAreExtractedOnlyIntoTheFolderGiven) {
  std::string pack = Write("Evil.zrk", PackBytes({{"../../x", 1, 1},
                                                  {"..", 1, 1},
                                                  {"/etc/passwd", 1, 1},
                                                  {"a\x01\x1b[2Jb\x7f", 1, 1},
                                                  {"Case", 1, 1},
                                                  {"CASE", 1, 1}}));
  fs::create_directories(Dir / "deep" / "down");
  ASSERT_EQ(ZrkExtract(pack, (Dir / "deep" / "down").string(), Out, Err), 0) << Err.str();
  EXPECT_EQ(Extracted().size(), 6u);
  EXPECT_EQ(Tree(), (std::vector<std::string>{
                        "Evil.zrk", "deep", "deep/down", "deep/down/CASE~2.png",
                        "deep/down/Case.png", "deep/down/_..png", "deep/down/_._.._x.png",
                        "deep/down/_etc_passwd.png", "deep/down/a__[2Jb_.png"}));
}

TEST(ZrkNames, TitlesBecomeSafeUniqueFileNamesAndBack) {
  EXPECT_EQ(
      SafeFileNames({"a/b", ".hidden", "", "Frame", "frame", "Frame", "x\\y\n", "..", "../../x",
                     "/etc/passwd", std::string("nul\0byte", 8), "del\x7f", "Frame~2"}),
      (std::vector<std::string>{"a_b", "_hidden", "untitled", "Frame", "frame~2", "Frame~3", "x_y_",
                                "_.", "_._.._x", "_etc_passwd", "nul_byte", "del_", "Frame~2~2"}));
  EXPECT_EQ(TitleFromPath("dir/sub/Hero Ship.PNG"), "Hero Ship");
  EXPECT_EQ(TitleFromPath("Photon 1.png"), "Photon 1");
  EXPECT_EQ(TitleFromPath("noext"), "noext");
}

}  // namespace
