// The title view's text panels as the player sees them (golden images), where
// they lie and which picture pixels they leave see-through, their removal when
// deselected or by Escape, and the About box opening and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gfx/MEMDC.h"
#include "golden_image.h"
#include "headless_run.h"

namespace {

using headless::RgbImage;
using headless::ScriptedRun;

// The frame of tick 3 after the Information menu's `commands` at tick 1.
RgbImage PanelFrame(const std::string& commands, const std::string& golden = "") {
  ScriptedRun run;
  run.Start(commands + "2 paint\n", {"--ticks", "3", "--screenshot-out", "frame.png"});
  EXPECT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_TRUE(run.EventsOf("msgbox").empty()) << "every picture should load";
  if (!golden.empty()) {
    EXPECT_EQ(headless::CompareWithGolden(run.ScreenshotPath(), golden), "");
  }
  RgbImage frame;
  EXPECT_TRUE(headless::ReadPng(run.ScreenshotPath(), &frame));
  return frame;
}

const unsigned char* Pixel(const RgbImage& image, int x, int y) {
  return &image.Pixels[(size_t(y) * size_t(image.Width) + size_t(x)) * 3];
}

bool SamePixel(const RgbImage& a, const RgbImage& b, int x, int y) {
  return std::equal(Pixel(a, x, y), Pixel(a, x, y) + 3, Pixel(b, x, y));
}

struct Box {
  int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;  // inclusive
};

// Where `panel` differs from the same frame without it.
Box Footprint(const RgbImage& panel, const RgbImage& plain) {
  Box box;
  for (int y = 0; y < panel.Height; ++y) {
    for (int x = 0; x < panel.Width; ++x) {
      if (SamePixel(panel, plain, x, y)) continue;
      box.Left = std::min(box.Left, x);
      box.Top = std::min(box.Top, y);
      box.Right = std::max(box.Right, x);
      box.Bottom = std::max(box.Bottom, y);
    }
  }
  return box;
}

// The pictures of "Misc.zrk" as the build made them.
struct MiscPack {
  MEM_DC Dc{8, 8};
  DIB* Images = Dc.LoadSprites((std::string(ZORVITES_BUILD_DATA) + "/Misc.zrk").c_str());
  ~MiscPack() {
    Dc.FreeDibs(Images, 0, SpriteCount(Images));
    FreeSpriteArray(Images);
  }
};

class Panels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plain_ = new RgbImage(PanelFrame("1 paint\n")); }
  static void TearDownTestSuite() {
    delete plain_;
    plain_ = nullptr;
  }

  // Checks, inside rows [top, bottom), that picture `image` of the Misc pack
  // drawn at (x, y) shows its pixels in its colours and lets the frame behind
  // show through where it holds index `transparent`.
  void ExpectPicture(const RgbImage& frame, int image, int x, int y, int transparent, int top,
                     int bottom) {
    MiscPack misc;
    ASSERT_GT(SpriteCount(misc.Images), image);
    const DIB& picture = misc.Images[image];
    int width = picture.Info.biWidth, height = picture.Info.biHeight, pitch = (width + 3) & ~3;
    const BYTE* bits = static_cast<const BYTE*>(picture.hBits);
    int seeThrough = 0, drawn = 0;
    for (int row = std::max(0, top - y); row < height && y + row < bottom; ++row) {
      for (int col = 0; col < width && x + col < frame.Width; ++col) {
        BYTE index = bits[row * pitch + col];
        if (index == transparent) {
          ++seeThrough;
          ASSERT_TRUE(SamePixel(frame, *plain_, x + col, y + row)) << col << ", " << row;
          continue;
        }
        ++drawn;
        const RGBQUAD& c = picture.Palette[index];
        const unsigned char* p = Pixel(frame, x + col, y + row);
        ASSERT_EQ(std::vector<int>({p[0], p[1], p[2]}),
                  std::vector<int>({c.rgbRed, c.rgbGreen, c.rgbBlue}))
            << col << ", " << row;
      }
    }
    EXPECT_GT(seeThrough, 0);
    EXPECT_GT(drawn, 0);
  }

  static RgbImage* plain_;
};

RgbImage* Panels::plain_ = nullptr;

TEST_F(Panels, StoryLinesRunFromRow120To315) {
  RgbImage story = PanelFrame("1 menu 5\n", "story.png");
  Box box = Footprint(story, *plain_);
  EXPECT_GE(box.Top, 120);
  EXPECT_LT(box.Top, 120 + 15);
  EXPECT_GE(box.Bottom, 315);
  EXPECT_LT(box.Bottom, 315 + 15);
  EXPECT_GE(box.Left, 5);
  EXPECT_LT(box.Right, 500);
}

TEST_F(Panels, CreatorPictureAndLines) {
  RgbImage creator = PanelFrame("1 menu 6\n", "creator.png");
  Box box = Footprint(creator, *plain_);
  EXPECT_GE(box.Top, 55);
  EXPECT_LT(box.Bottom, 305 + 15);
  EXPECT_GE(box.Left, 15);
  // The picture above the first line, with index 255 see-through.
  ExpectPicture(creator, 1, 180, 55, 255, 0, 170);
}

TEST_F(Panels, InformationPicturesLetTheirOwnTransparentIndexThrough) {
  RgbImage info = PanelFrame("1 menu 7\n", "info.png");
  Box box = Footprint(info, *plain_);
  EXPECT_GE(box.Top, 80);
  EXPECT_LT(box.Bottom, 365 + 15);
  // Rows clear of both groups of lines.
  ExpectPicture(info, 1, 15, 185, 255, 140, 350);
  ExpectPicture(info, 2, 415, 175, 0, 140, 350);
}

TEST_F(Panels, DeselectedPanelIsGoneFromTheNextFrame) {
  RgbImage frame = PanelFrame("1 menu 6\n2 menu 6\n");
  Box box = Footprint(frame, *plain_);
  EXPECT_EQ(box.Right, -1) << "the frame differs from the plain title view";
}

TEST_F(Panels, EscapeClosesTheOpenPanel) {
  for (const char* panel : {"5", "6", "7"}) {
    SCOPED_TRACE(panel);
    RgbImage frame = PanelFrame(std::string("1 menu ") + panel + "\n2 key 27\n");
    EXPECT_EQ(Footprint(frame, *plain_).Right, -1) << "the frame differs from the plain title view";
  }
}

// Escape over a game closes its panel as the menu item does, and otherwise
// changes nothing: the game goes on exactly as without it.
TEST(PanelKeys, EscapeActsAsChoosingTheOpenPanelAgain) {
  struct Pair {
    const char* Name;
    const char* WithEscape;
    const char* Without;
  };
  const Pair pairs[] = {
      {"a panel over the game", "1 menu 2\n100 menu 5\n200 key 27\n",
       "1 menu 2\n100 menu 5\n200 menu 5\n"},
      {"no panel", "1 menu 2\n200 key 27\n250 keyup 27\n", "1 menu 2\n"},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.Name);
    ScriptedRun escape, menu;
    escape.Start(std::string(pair.WithEscape) + "400 paint\n");
    menu.Start(std::string(pair.Without) + "400 paint\n");
    ASSERT_EQ(escape.Program.ExitStatus, 0) << escape.Program.Stderr;
    ASSERT_EQ(menu.Program.ExitStatus, 0) << menu.Program.Stderr;
    EXPECT_EQ(escape.State, menu.State);
    EXPECT_FALSE(escape.State["Pause"]["Paused"].get<bool>());
  }
}

TEST(AboutBox, OkCloseBoxAndEscapeCloseIt) {
  // "dialog click 2" is what Escape sends.
  const char* const closers[] = {"dialog click 101", "dialog close", "dialog click 2"};
  for (const char* closer : closers) {
    SCOPED_TRACE(closer);
    ScriptedRun run;
    run.Start(std::string("1 menu 9\n1 ") + closer + "\n2 menu 9\n2 dialog click 101\n");
    ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
    EXPECT_EQ(run.EventsOf("dialog"),
              std::vector<std::string>(
                  {"1 dialog 1 open", "1 dialog 1 end 1", "2 dialog 1 open", "2 dialog 1 end 1"}));
  }
}

}  // namespace
