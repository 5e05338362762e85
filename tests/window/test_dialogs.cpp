// The dialogs in a real window under Xvfb: the High Scores dialog opens from
// the menu over the game, lists the table of the settings file in its two list
// boxes, and closes with Enter or with a click on OK, writing nothing; About
// stays inside a window made small; the New High Score dialog takes the name
// typed at once, whatever key was held as it opened.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

// The two list boxes of the High Scores dialog as the screenshot shows them:
// white areas side by side at the top left of the window, and the text lines
// in each.
struct ScoreLists {
  Span Rows{0, 0};    // the rows of both lists
  Span Names{0, 0};   // the columns of the names list
  Span Scores{0, 0};  // the columns of the scores list
  int NameLines = 0;
  int ScoreLines = 0;
};

// Rows in which most of the left part of the window is pure white: only the
// dialog's list boxes are, never the game's scene.
Span WhiteRows(const Image& image, int width) {
  std::vector<bool> white(size_t(image.Height), false);
  for (int y = 0; y < image.Height; ++y) {
    int count = 0;
    for (int x = 0; x < width; ++x) count += image.White(x, y);
    white[size_t(y)] = count >= width * 2 / 3;
  }
  std::vector<Span> rows = Spans(white, 0);
  Span best{0, 0};
  for (const Span& span : rows) {
    if (span.Size() > best.Size()) best = span;
  }
  return best;
}

// Inside a list box only text is other than white.
int TextLines(const Image& image, const Span& rows, const Span& columns) {
  std::vector<bool> dark(size_t(image.Height), false);
  for (int y = rows.Begin; y < rows.End; ++y) {
    for (int x = columns.Begin + 1; x < columns.End - 1; ++x) {
      dark[size_t(y)] = dark[size_t(y)] || !image.White(x, y);
    }
  }
  return int(Spans(dark, 1).size());
}

bool FindScoreLists(const Image& image, ScoreLists* lists) {
  const int width = std::min(image.Width, 420);
  lists->Rows = WhiteRows(image, width);
  if (lists->Rows.Size() < 60) return false;
  std::vector<bool> white(size_t(width), false);
  for (int x = 0; x < width; ++x) {
    int count = 0;
    for (int y = lists->Rows.Begin; y < lists->Rows.End; ++y) count += image.White(x, y);
    white[size_t(x)] = count >= lists->Rows.Size() / 4;  // a column of digits is mostly text
  }
  std::vector<Span> columns;
  for (const Span& span : Spans(white, 0)) {
    if (span.Size() >= 60) columns.push_back(span);
  }
  if (columns.size() != 2) return false;
  lists->Names = columns[0];
  lists->Scores = columns[1];
  lists->NameLines = TextLines(image, lists->Rows, lists->Names);
  lists->ScoreLines = TextLines(image, lists->Rows, lists->Scores);
  return true;
}

class DialogWindowTest : public WindowFixture {
 protected:
  void Keys(const std::string& keys) {
    ASSERT_EQ(std::system(("xdotool key --delay 150 " + keys).c_str()), 0);
    WaitMs(600);
  }

  // Screenshots until the lists appear (or, with `shown` false, are gone).
  bool WaitForLists(const std::string& window, bool shown, ScoreLists* lists) {
    auto until = Clock::now() + std::chrono::seconds(8);
    Image image;
    while (Clock::now() < until) {
      if (Screenshot(window, dir_ + "/shot.ppm", &image) && FindScoreLists(image, lists) == shown)
        return true;
      WaitMs(200);
    }
    return false;
  }
};

// The light grey of a dialog's client area and of its caption bar.
const unsigned kDialogGrey = 0xF0F0F0;
const unsigned kCaptionGrey = 0xD1D1D1;

// A dialog's caption bar and client area as a screenshot shows them.
struct DialogBox {
  Span Caption{0, 0};  // the rows of the caption bar
  int Left = 0;
  int Right = 0;   // one past the last column of the caption bar
  int Bottom = 0;  // one past the last row of the client area
};

// The widest run of caption grey in the image gives the caption; the client
// area runs down from it at its left edge for as long as it is dialog grey.
bool FindDialog(const Image& image, DialogBox* box) {
  int bestRow = -1, bestLength = 0, bestStart = 0;
  for (int y = 0; y < image.Height; ++y) {
    int start = 0;
    for (int x = 0; x <= image.Width; ++x) {
      if (x < image.Width && image.Color(x, y) == kCaptionGrey) continue;
      if (x - start > bestLength) {
        bestRow = y;
        bestLength = x - start;
        bestStart = start;
      }
      start = x + 1;
    }
  }
  if (bestLength < 60) return false;
  box->Left = bestStart;
  box->Right = bestStart + bestLength;
  std::vector<bool> caption(size_t(image.Height), false);
  for (int y = 0; y < image.Height; ++y) {
    caption[size_t(y)] = image.Color(box->Left + bestLength / 2, y) == kCaptionGrey;
  }
  for (const Span& span : Spans(caption, 4)) {
    if (span.Begin <= bestRow && bestRow < span.End) box->Caption = span;
  }
  int x = box->Left + 1;
  int y = box->Caption.End;
  while (y < image.Height && image.Color(x, y) != kDialogGrey) ++y;  // the caption's edge
  while (y < image.Height && image.Color(x, y) == kDialogGrey) ++y;
  box->Bottom = y;
  return box->Bottom - box->Caption.End > 30;
}

TEST_F(DialogWindowTest, AboutStaysInsideAWindowMadeSmall) {
  Program program(Command(), dir_ + "/program.log");
  std::string window = FindWindow(20.0);
  ASSERT_FALSE(window.empty()) << "no window appeared; " << program.Log();
  WaitMs(1500);
  ASSERT_EQ(std::system(("xdotool windowsize " + window + " 300 330").c_str()), 0);
  WaitMs(1000);
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 150 250").c_str()), 0);
  // Once with OK and once with the close box, each at the place the picture shows.
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "OK");
    Keys("alt+h a");  // Help, About...
    Image image;
    DialogBox box;
    ASSERT_TRUE(Screenshot(window, dir_ + "/shot.ppm", &image));
    ASSERT_TRUE(FindDialog(image, &box)) << "no About dialog; " << program.Log();
    EXPECT_EQ(image.Width, 300);
    EXPECT_LT(box.Right, image.Width);
    EXPECT_LT(box.Bottom, image.Height);
    // OK spans 92..142 × 116..130 of the 243 × 131 dialog units; the close box
    // sits at the right end of the caption bar.
    int x = box.Left + (box.Right - box.Left) * 117 / 243;
    int y = box.Caption.End + (box.Bottom - box.Caption.End) * 123 / 131;
    if (closeBox) {
      x = box.Right - box.Caption.Size() / 2 - 1;
      y = box.Caption.Middle();
    }
    Click(window, x, y);
    ASSERT_TRUE(Screenshot(window, dir_ + "/shot.ppm", &image));
    EXPECT_FALSE(FindDialog(image, &box)) << "a click at " << x << "," << y << " left it open";
    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 150 250").c_str()), 0);
  }
  Keys("alt+g e");  // Exit
  EXPECT_TRUE(program.WaitForExit(10.0)) << program.Log();
  EXPECT_TRUE(program.ExitedCleanly()) << program.Log();
}

// The fire key is down as the game ends: its repeats and its release do
// nothing in the New High Score dialog, and the name typed goes into its field,
// all of it even when Enter follows the last letters at once.
TEST_F(DialogWindowTest, NewHighScoreTakesTheNameWhileFireIsHeld) {
  Program program(Command(), dir_ + "/program.log");
  std::string window = FindWindow(20.0);
  ASSERT_FALSE(window.empty()) << "no window appeared; " << program.Log();
  WaitMs(1500);
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
  Keys("alt+g n");  // Game, New: without a table any score is a high score
  ASSERT_EQ(std::system("xdotool keydown space"), 0);
  // The dialog's white name field, far wider than anything white in the game.
  auto fieldShown = [&] {
    Image image;
    if (!Screenshot(window, dir_ + "/shot.ppm", &image)) return false;
    for (int y = 0; y < image.Height; ++y) {
      int run = 0;
      for (int x = 0; x < image.Width; ++x) {
        run = image.White(x, y) ? run + 1 : 0;
        if (run >= 180) return true;
      }
    }
    return false;
  };
  auto until = Clock::now() + std::chrono::seconds(90);
  bool shown = false;
  while (!shown && Clock::now() < until && program.Running()) {
    WaitMs(300);
    shown = fieldShown();
  }
  WaitMs(1000);  // the held key repeats meanwhile
  ASSERT_EQ(std::system("xdotool type --delay 150 ABC"), 0);
  ASSERT_EQ(std::system("xdotool keyup space"), 0);
  ASSERT_TRUE(shown) << "no New High Score dialog; " << program.Log();
  // The rest typed fast and Enter at once: it comes before the drawing thread
  // has given the last letters to the field, and must wait for them.
  ASSERT_EQ(std::system("xdotool key --delay 1 d e f g h i j k Return"), 0);
  EXPECT_TRUE(WaitForText(dir_ + "/Zorvites.ini", "High1=", 10.0));
  EXPECT_NE(ReadFile(dir_ + "/Zorvites.ini").find(", ABCdefghijk\n"), std::string::npos)
      << "the name at rank 1: " << ReadFile(dir_ + "/Zorvites.ini");
  Keys("Return");  // the High Scores dialog that follows
  Keys("alt+g e");
  EXPECT_TRUE(program.WaitForExit(10.0)) << program.Log();
  EXPECT_TRUE(program.ExitedCleanly()) << program.Log();
}

TEST_F(DialogWindowTest, HighScoresShowsTheTableAndClosesWithEnterOrOk) {
  const std::string table = "[Scores]\nHigh1=5000, Ann\nHigh2=4000, Bob\nHigh3=3000, Carol\n";
  std::ofstream(dir_ + "/Zorvites.ini", std::ios::binary) << table;
  Program program(Command(), dir_ + "/program.log");
  std::string window = FindWindow(20.0);
  ASSERT_FALSE(window.empty()) << "no window appeared; " << program.Log();
  WaitMs(1500);
  // The keyboard follows the pointer on a display without a window manager.
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
  ScoreLists lists;
  ASSERT_TRUE(WaitForLists(window, false, &lists)) << "the game alone shows no list boxes";

  Keys("alt+g h");  // Game, High Scores...
  ASSERT_TRUE(WaitForLists(window, true, &lists)) << "no High Scores dialog; " << program.Log();
  EXPECT_LT(lists.Names.Begin, 30) << "at the left of the client area";
  EXPECT_GT(lists.Names.Size(), lists.Scores.Size()) << "names 120 units wide, scores 112";
  EXPECT_EQ(lists.NameLines, 3) << "Ann, Bob, Carol and seven empty names";
  EXPECT_EQ(lists.ScoreLines, 10) << "ten scores";

  Keys("Return");
  EXPECT_TRUE(WaitForLists(window, false, &lists)) << "Enter did not close the dialog";
  ASSERT_TRUE(program.Running()) << program.Log();

  Keys("alt+g h");
  ScoreLists again;
  ASSERT_TRUE(WaitForLists(window, true, &again)) << "the dialog did not open again";
  // OK lies at 92..142 x 108..122 dialog units; the lists start at 4 x 13 units
  // and the scores list at 124 units across, and they are 95 units high.
  double unitX = double(again.Scores.Begin - again.Names.Begin) / 120.0;
  double unitY = double(again.Rows.Size()) / 95.0;
  int okX = again.Names.Begin + int((117 - 4) * unitX);
  int okY = again.Rows.Begin + int((115 - 13) * unitY);
  std::string click = "xdotool mousemove --window " + window + " " + std::to_string(okX) + " " +
                      std::to_string(okY) + " sleep 0.3 click 1";
  ASSERT_EQ(std::system(click.c_str()), 0);
  EXPECT_TRUE(WaitForLists(window, false, &lists)) << "a click on OK did not close the dialog";

  EXPECT_EQ(ReadFile(dir_ + "/Zorvites.ini"), table) << "looking at the table writes nothing";
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
  Keys("alt+g e");  // Exit
  EXPECT_TRUE(program.WaitForExit(10.0)) << program.Log();
  EXPECT_TRUE(program.ExitedCleanly()) << program.Log();
}

}  // namespace
