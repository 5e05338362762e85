// The Controls help and the notes over the picture in a real window under
// Xvfb: F1 and Help > Controls... open the help, Escape closes it, and no tick
// runs while it is open; the first start's hint, and none on the next start;
// the note at a game's end until a new game; and a note that keeps its few
// seconds of wall time while a dialog is open, is never drawn over one, and
// sits low on the picture, off the aliens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;
namespace fs = std::filesystem;

const char* const kCaption = "Zorvex: Kelmorath v2.0";
const unsigned kNoteBox = 0x202048;     // the notes' box colour (note_overlay.h)
const unsigned kDialogGrey = 0xF0F0F0;  // the client area of dialogs and of the help
const int kMenuBar = 20;                // the menu bar's height at scale 1, about

// Where the pixels of one colour lie in a screenshot.
struct Found {
  int Count = 0;
  int Top = 1 << 30;
  int LongestRun = 0;  // the most pixels of the colour side by side in a row
};

Found FindColor(const Image& image, unsigned color) {
  Found found;
  for (int y = 0; y < image.Height; ++y) {
    int run = 0;
    for (int x = 0; x < image.Width; ++x) {
      if (image.Color(x, y) != color) {
        run = 0;
        continue;
      }
      ++found.Count;
      found.LongestRun = std::max(found.LongestRun, ++run);
      found.Top = std::min(found.Top, y);
    }
  }
  return found;
}

// A note's box: a wide band of its colour, which no picture of the game has.
bool NoteShown(const Image& image) { return FindColor(image, kNoteBox).LongestRun >= 60; }
// The help or a dialog covers a good part of the window.
bool PanelShown(const Image& image) {
  return FindColor(image, kDialogGrey).Count > image.Width * image.Height / 10;
}

// The High Scores dialog's two white list boxes.
bool ListsShown(const Image& image) {
  return FindColor(image, 0xFFFFFF).Count > image.Width * image.Height / 20;
}

// The tick of the first line of the recording that ends with `what`; -1 when none.
long TickOf(const std::string& recording, const std::string& what) {
  size_t at = recording.find(" " + what + "\n");
  if (at == std::string::npos) return -1;
  size_t begin = recording.rfind('\n', at);
  begin = begin == std::string::npos ? 0 : begin + 1;
  return std::atol(recording.c_str() + begin);
}

class NotesWindow : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    config_ = dir_ + "/config";
  }

  // A settings file that is already there: no first start; a table no score of
  // a few seconds' play enters, so no dialog follows the game's end.
  void WriteSettings() {
    fs::create_directories(config_);
    std::ofstream ini(config_ + "/Zorvites.ini");
    ini << "[Settings]\nJoyStick=NONE\n[Scores]\n";
    for (int rank = 1; rank <= 10; ++rank) ini << "High" << rank << "=" << 9000 - rank << ", Ace\n";
  }

  // Screenshots until `wanted` holds for one; false after `seconds`.
  bool WaitForShot(const std::string& window, double seconds,
                   const std::function<bool(const Image&)>& wanted, Image* image = nullptr) {
    Image shot;
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      if (Screenshot(window, dir_ + "/shot.ppm", &shot) && wanted(shot)) {
        if (image) *image = shot;
        return true;
      }
      WaitMs(100);
    }
    return false;
  }

  static void Keys(const std::string& keys) {
    ASSERT_EQ(std::system(("xdotool key --delay 150 " + keys).c_str()), 0);
  }

  std::string config_;
};

// With a recording: a key before the help and one after it, and the ticks
// between them can only be those of the time it was closed.
TEST_F(NotesWindow, F1AndTheHelpMenuShowTheControlsWithTheGameStill) {
  WriteSettings();
  const std::string recording = dir_ + "/recording.txt";
  Program program(Command({"--speed", "200", "--record", recording}, config_), dir_ + "/run.log");
  std::string window = FindWindow(15);
  ASSERT_NE(window, "") << program.Describe();
  ASSERT_TRUE(WaitForShot(window, 5, [](const Image& i) { return !PanelShown(i); }));

  auto start = Clock::now();
  Keys("Left");
  ASSERT_TRUE(WaitForText(recording, " key LEFT\n", 10)) << program.Describe();
  Keys("F1");
  ASSERT_TRUE(WaitForShot(window, 5, PanelShown)) << "F1 opened no help\n" << program.Describe();
  auto opened = Clock::now();
  WaitMs(1500);  // the help stays open this long: no tick may run meanwhile
  auto closing = Clock::now();
  Keys("Escape");
  ASSERT_TRUE(WaitForShot(window, 5, [](const Image& i) { return !PanelShown(i); }))
      << "Escape left the help open";
  Keys("Right");
  ASSERT_TRUE(WaitForText(recording, " key RIGHT\n", 10)) << program.Describe();
  auto end = Clock::now();

  std::string lines = ReadFile(recording);
  long ticks = TickOf(lines, "key RIGHT") - TickOf(lines, "key LEFT");
  double open = std::chrono::duration<double>(closing - opened).count();
  double whole = std::chrono::duration<double>(end - start).count();
  // At most one tick per 5 ms of the time the help was not known to be open.
  EXPECT_LE(ticks, long((whole - open) * 200) + 2)
      << "the help was open " << open << " s of " << whole << " s\n"
      << lines;
  EXPECT_EQ(lines.find(" key F1"), std::string::npos) << "the game never sees F1\n" << lines;
  EXPECT_EQ(lines.find(" key ESCAPE"), std::string::npos) << lines;

  // From the menu: Help, Controls..., closed with Escape again.
  Keys("alt+h c");
  EXPECT_TRUE(WaitForShot(window, 5, PanelShown)) << "Help > Controls... opened nothing";
  Keys("Escape");
  EXPECT_TRUE(WaitForShot(window, 5, [](const Image& i) { return !PanelShown(i); }));
  EXPECT_EQ(ReadFile(recording).find(" menu 61697"), std::string::npos) << "the host's own command";
  EXPECT_TRUE(program.Running()) << program.Describe();
}

TEST_F(NotesWindow, TheFirstStartSaysWhereTheControlsAreAndTheNextDoesNot) {
  ASSERT_FALSE(fs::exists(config_));
  {
    Program program(Command({}, config_), dir_ + "/first.log");
    std::string window = FindWindow(15);
    ASSERT_NE(window, "") << program.Describe();
    Image image;
    ASSERT_TRUE(WaitForShot(window, 5, NoteShown, &image)) << "no note on the first start";
    EXPECT_GT(FindColor(image, kNoteBox).Top, image.Height * 3 / 4) << "low on the picture";
    EXPECT_EQ(WindowTitle(window), kCaption) << "the hint is over the picture only";
    EXPECT_TRUE(WaitForShot(window, 15, [](const Image& i) { return !NoteShown(i); }))
        << "the hint goes after a few seconds";
    Keys("F5");  // a slower speed: the first thing the settings file keeps
    ASSERT_TRUE(WaitForText(config_ + "/Zorvites.ini", "Speed=", 10)) << program.Describe();
    Keys("alt+g e");  // Exit
    ASSERT_TRUE(program.WaitForExit(10)) << program.Describe();
  }
  Program program(Command({}, config_), dir_ + "/second.log");
  std::string window = FindWindow(15);
  ASSERT_NE(window, "") << program.Describe();
  // The hint would show from the first frame on: look at the frames of a second.
  for (int shot = 0; shot < 5; ++shot) {
    Image image;
    ASSERT_TRUE(Screenshot(window, dir_ + "/shot.ppm", &image));
    EXPECT_FALSE(NoteShown(image)) << "a note on the second start";
    WaitMs(200);
  }
}

// An idle game at 200 ticks per second is lost in a few seconds. With a table
// that leaves no place for its score no dialog follows; with an empty one New
// High Score and then High Scores come first (each closed with Enter), the
// note is not drawn over them, and it comes once they are closed.
TEST_F(NotesWindow, TheEndOfAGameIsNotedUntilANewGame) {
  for (bool dialogs : {false, true}) {
    SCOPED_TRACE(dialogs ? "after the high-score dialogs" : "no dialog");
    fs::remove_all(config_);
    if (dialogs) {
      fs::create_directories(config_);
      std::ofstream(config_ + "/Zorvites.ini") << "[Settings]\nJoyStick=NONE\n";
    } else {
      WriteSettings();
    }
    Program program(Command({"--speed", "200"}, config_), dir_ + "/run.log");
    std::string window = FindWindow(15);
    ASSERT_NE(window, "") << program.Describe();
    Keys("alt+g n");
    Image image;
    if (dialogs) {
      ASSERT_TRUE(WaitForShot(window, 30, PanelShown, &image)) << "no New High Score";
      EXPECT_FALSE(NoteShown(image)) << "a note over New High Score";
      Keys("Return");
      ASSERT_TRUE(WaitForShot(window, 5, ListsShown, &image)) << "no High Scores";
      EXPECT_FALSE(NoteShown(image)) << "a note over High Scores";
      Keys("Return");
      ASSERT_TRUE(WaitForShot(window, 5, [](const Image& i) { return !PanelShown(i); }));
    }
    ASSERT_TRUE(WaitForShot(window, 30, NoteShown, &image)) << "no note at the game's end";
    EXPECT_GT(FindColor(image, kNoteBox).Top, image.Height * 3 / 4) << "low on the picture";
    EXPECT_EQ(WindowTitle(window), kCaption);
    WaitMs(500);
    ASSERT_TRUE(Screenshot(window, dir_ + "/shot.ppm", &image));
    EXPECT_TRUE(NoteShown(image)) << "the note stays";
    Keys("alt+g n");
    EXPECT_TRUE(WaitForShot(window, 5, [](const Image& i) { return !NoteShown(i); }))
        << "a new game takes the note away";
    EXPECT_TRUE(program.Running()) << program.Describe();
  }
}

// F12 on the title, then About at once: the note is not drawn over the dialog,
// and it ends after its few seconds while the dialog is still open.
TEST_F(NotesWindow, ANoteKeepsItsTimeAndStaysOffDialogs) {
  WriteSettings();
  setenv("XDG_PICTURES_DIR", (dir_ + "/Pictures").c_str(), 1);  // the child inherits it
  Program program(Command({}, config_), dir_ + "/run.log");
  unsetenv("XDG_PICTURES_DIR");
  std::string window = FindWindow(15);
  ASSERT_NE(window, "") << program.Describe();
  ASSERT_TRUE(WaitForShot(window, 5, [](const Image& i) { return !PanelShown(i); }));

  Keys("F12");
  std::string noted = WaitForTitle(window, 8, [](const std::string& title) {
    return title.find(" - saved ") != std::string::npos;
  });
  ASSERT_NE(noted.find(" - saved "), std::string::npos) << noted << "\n" << program.Describe();
  Image image;
  ASSERT_TRUE(WaitForShot(window, 5, NoteShown, &image)) << "the note over the picture";
  Found note = FindColor(image, kNoteBox);
  EXPECT_GT(note.Top, kMenuBar + (image.Height - kMenuBar) * 3 / 4)
      << "the note sits low, off the aliens";
  auto shown = Clock::now();

  Keys("alt+h a");  // Help, About...
  ASSERT_TRUE(WaitForShot(window, 5, PanelShown, &image)) << "About did not open";
  EXPECT_FALSE(NoteShown(image)) << "the note is drawn over the dialog";
  std::string back =
      WaitForTitle(window, 10, [](const std::string& title) { return title == kCaption; });
  EXPECT_EQ(back, kCaption) << "the note outlived its time behind the dialog";
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - shown).count(), 8.0);
  ASSERT_TRUE(Screenshot(window, dir_ + "/shot.ppm", &image));
  EXPECT_TRUE(PanelShown(image)) << "About is still open";
  Keys("Escape");
  EXPECT_TRUE(WaitForShot(window, 5, [](const Image& i) { return !PanelShown(i); }));
  ASSERT_TRUE(Screenshot(window, dir_ + "/shot.ppm", &image));
  EXPECT_FALSE(NoteShown(image)) << "the note's time is over";
  EXPECT_TRUE(program.Running()) << program.Describe();
}

}  // namespace
