// Keys in the real window's dialogs: Alt and Ctrl chords type nothing into the
// New High Score name, Escape closes that dialog as its close box does (the
// entry kept), and after the box of a Settings tool button Escape closes the
// dialog at once, with the keyboard back on the window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

// The New High Score dialog's white name field: a run of white far wider than
// anything white in the game's scene.
bool NameFieldShown(const Image& image) {
  for (int y = 0; y < image.Height; ++y) {
    int run = 0;
    for (int x = 0; x < image.Width; ++x) {
      run = image.White(x, y) ? run + 1 : 0;
      if (run >= 180) return true;
    }
  }
  return false;
}

// The light grey of a dialog's caption bar: a long run of it means a dialog is open.
bool DialogShown(const Image& image) {
  for (int y = 0; y < image.Height; ++y) {
    int run = 0;
    for (int x = 0; x < image.Width; ++x) {
      run = image.Color(x, y) == 0xD1D1D1 ? run + 1 : 0;
      if (run >= 60) return true;
    }
  }
  return false;
}

class DialogKeys : public WindowFixture {
 protected:
  void Keys(const std::string& keys) {
    ASSERT_EQ(std::system(("xdotool key --delay 150 " + keys).c_str()), 0);
  }

  // Screenshots until `wanted` holds for one; false after `seconds`.
  template <typename Wanted>
  bool WaitForShot(const std::string& window, double seconds, Wanted wanted) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    Image image;
    do {
      if (Screenshot(window, dir_ + "/shot.ppm", &image) && wanted(image)) return true;
      WaitMs(200);
    } while (Clock::now() < until);
    return false;
  }

  // Starts a game that the aliens end at once (no settings file: any score
  // is a high score) and waits for the New High Score dialog.
  std::string PlayToNewHighScore(Program& program) {
    std::string window = FindWindow(20.0);
    if (window.empty()) return "";
    WaitMs(1000);
    // The keyboard follows the pointer on a display without a window manager.
    std::system(("xdotool mousemove --window " + window + " 250 400").c_str());
    Keys("alt+g n");
    if (!WaitForShot(window, 90, NameFieldShown) || !program.Running()) return "";
    return window;
  }

  std::string Ini() const { return ReadFile(dir_ + "/Zorvites.ini"); }
};

TEST_F(DialogKeys, AltAndCtrlChordsTypeNothingIntoTheName) {
  Program program(Command({"--speed", "200"}), dir_ + "/program.log");
  std::string window = PlayToNewHighScore(program);
  ASSERT_FALSE(window.empty()) << "no New High Score dialog; " << program.Describe();
  Keys("a b alt+g c alt+n ctrl+e d");
  Keys("Return");
  ASSERT_TRUE(WaitForText(dir_ + "/Zorvites.ini", "High1=", 10.0)) << program.Describe();
  EXPECT_NE(Ini().find(", abcd\n"), std::string::npos) << "the name at rank 1: " << Ini();
  Keys("Return");  // the High Scores dialog that follows
  Keys("alt+g e");
  EXPECT_TRUE(program.WaitForExit(10.0)) << program.Describe();
}

TEST_F(DialogKeys, EscapeClosesNewHighScoreAsItsCloseBoxDoes) {
  Program program(Command({"--speed", "200"}), dir_ + "/program.log");
  std::string window = PlayToNewHighScore(program);
  ASSERT_FALSE(window.empty()) << "no New High Score dialog; " << program.Describe();
  Keys("E s c Escape");
  // As the close box does, Escape ends the dialog, which keeps the entry
  // as it goes, and the High Scores dialog follows.
  EXPECT_TRUE(WaitForText(dir_ + "/Zorvites.ini", ", Esc\n", 10.0)) << Ini();
  Keys("Escape");  // High Scores closes with Escape too
  EXPECT_TRUE(WaitForShot(window, 10, [](const Image& i) { return !DialogShown(i); }));
  Keys("alt+g e");
  EXPECT_TRUE(program.WaitForExit(10.0)) << program.Describe();
}

// The X id of the message box the program forked, titled as the game; "" after `seconds`.
std::string FindBox(double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  do {
    std::string line = Capture("xwininfo -root -tree 2>/dev/null | grep '\"Zorvites\": '");
    size_t id = line.find("0x");
    if (id != std::string::npos) return line.substr(id, line.find(' ', id) - id);
    WaitMs(100);
  } while (Clock::now() < until);
  return "";
}

// The player reads the box for a while, closes it with Enter and leaves the
// pointer off the window: Escape still reaches the Settings dialog, and its
// closing shows at once, not as long after as the box was open.
TEST_F(DialogKeys, EscapeClosesSettingsAtOnceAfterAToolBox) {
  Program program(Command({"--speed", "200"}), dir_ + "/program.log");
  std::string window = FindWindow(20.0);
  ASSERT_FALSE(window.empty()) << program.Describe();
  WaitMs(1000);
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
  Keys("alt+g s");
  ASSERT_TRUE(WaitForShot(window, 10, DialogShown)) << "no Settings dialog";
  // Tab order: OK, Cancel, Change Resolution... (the sticks are disabled).
  Keys("Tab Tab space");
  std::string box = FindBox(10.0);
  ASSERT_FALSE(box.empty()) << "no box for the missing display tool; " << program.Describe();
  const int kReadingMs = 6000;
  WaitMs(kReadingMs);
  ASSERT_EQ(std::system(("xdotool windowfocus " + box + " key Return").c_str()), 0);
  ASSERT_EQ(std::system("xdotool mousemove 2 2"), 0);
  auto until = Clock::now() + std::chrono::seconds(10);
  while (!FindBox(0).empty() && Clock::now() < until) WaitMs(100);
  ASSERT_TRUE(FindBox(0).empty()) << "the box did not close";
  EXPECT_EQ(Capture("xdotool getwindowfocus"), window + "\n") << "the keyboard is the window's";
  Keys("Escape");
  EXPECT_TRUE(WaitForShot(window, kReadingMs / 2000.0, [](const Image& i) {
    return !DialogShown(i);
  })) << "Escape left Settings on the screen";
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
  Keys("alt+g e");
  EXPECT_TRUE(program.WaitForExit(10.0)) << program.Describe();
}

}  // namespace
