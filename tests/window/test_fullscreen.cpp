// Full screen on a real window under a window manager: F11 fills the screen
// with the picture square between black bars, Alt+Enter gives the window back
// at its size, and both switches are remembered in the settings file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

struct Geometry {
  int Width = 0;
  int Height = 0;
};

Geometry WindowGeometry(const std::string& window) {
  std::string text = Capture("xdotool getwindowgeometry " + window + " 2>/dev/null");
  Geometry geometry;
  size_t at = text.find("Geometry: ");
  if (at != std::string::npos) {
    std::sscanf(text.c_str() + at, "Geometry: %dx%d", &geometry.Width, &geometry.Height);
  }
  return geometry;
}

// Polls until the window has the size `wanted` says it must; false after `seconds`.
template <typename Wanted>
bool WaitForGeometry(const std::string& window, Wanted wanted, double seconds, Geometry* seen) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  do {
    *seen = WindowGeometry(window);
    if (wanted(*seen)) return true;
    WaitMs(100);
  } while (Clock::now() < until);
  return false;
}

class FullscreenTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Full screen is the window manager's to grant.
    if (Capture("command -v openbox").empty()) return SkipOrFail("openbox is not installed");
    manager_ = fork();
    if (manager_ == 0) {
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
        _exit(126);
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(manager_, 0);
    auto until = Clock::now() + std::chrono::seconds(10);
    while (Capture("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") ==
               std::string::npos &&
           Clock::now() < until) {
      WaitMs(100);
    }
  }
  void TearDown() override {
    if (manager_ > 0) {
      kill(manager_, SIGTERM);
      waitpid(manager_, nullptr, 0);
    }
    WindowFixture::TearDown();
  }

  // Starts the program with `extra` options and waits for its 500-wide window.
  std::string Open(std::unique_ptr<Program>* program, const std::vector<std::string>& extra,
                   Geometry* windowed) {
    *program = std::make_unique<Program>(Command(extra), dir_ + "/run.log");
    if (!(*program)->Started()) return "";
    std::string window = FindWindow(20.0);
    if (window.empty()) return "";
    WaitForGeometry(window, [](Geometry g) { return g.Width == 500; }, 10, windowed);
    return windowed->Width == 500 ? window : "";
  }

  std::string Settings() const { return ReadFile(dir_ + "/Zorvites.ini"); }

  bool WaitForSettings(const std::string& text, double seconds) const {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Settings().find(text) == std::string::npos && Clock::now() < until) WaitMs(100);
    return Settings().find(text) != std::string::npos;
  }

  pid_t manager_ = -1;
};

TEST_F(FullscreenTest, F11AndAltEnterSwitchAndAreRemembered) {
  std::string screen = Capture("xdpyinfo 2>/dev/null | grep dimensions");
  int screenWidth = 0, screenHeight = 0;
  ASSERT_EQ(std::sscanf(screen.c_str(), " dimensions: %dx%d", &screenWidth, &screenHeight), 2)
      << screen;
  std::unique_ptr<Program> program;
  Geometry windowed;
  std::string window = Open(&program, {}, &windowed);
  ASSERT_FALSE(window.empty()) << "no 500-wide window (" << windowed.Width << "x"
                               << windowed.Height << "); " << program->Describe();
  auto full = [&](Geometry g) { return g.Width == screenWidth && g.Height == screenHeight; };

  Geometry seen;
  ASSERT_EQ(std::system(("xdotool key --window " + window + " F11").c_str()), 0);
  ASSERT_TRUE(WaitForGeometry(window, full, 10, &seen)) << seen.Width << "x" << seen.Height;
  EXPECT_TRUE(WaitForSettings("Fullscreen=1", 5)) << Settings();
  // Square picture between black bars: the screen is wider than it is high.
  Image shot;
  bool barsSeen = false;
  auto until = Clock::now() + std::chrono::seconds(10);
  while (!barsSeen && Clock::now() < until) {
    if (Screenshot(window, dir_ + "/full.ppm", &shot) && shot.Width == screenWidth) {
      int middle = shot.Height / 2;
      int picture = (screenWidth - screenHeight) / 2 + 40;  // inside the picture, past any rounding
      barsSeen = shot.Color(5, middle) == 0 && shot.Color(shot.Width - 5, middle) == 0 &&
                 shot.Color(picture, middle) != 0 && shot.Color(shot.Width - picture, middle) != 0;
    }
    if (!barsSeen) WaitMs(200);
  }
  EXPECT_TRUE(barsSeen) << "no black bars beside the picture";

  ASSERT_EQ(std::system(("xdotool key --window " + window + " alt+Return").c_str()), 0);
  auto back = [&](Geometry g) { return g.Width == windowed.Width && g.Height == windowed.Height; };
  EXPECT_TRUE(WaitForGeometry(window, back, 10, &seen)) << seen.Width << "x" << seen.Height;
  EXPECT_TRUE(WaitForSettings("Fullscreen=0", 5)) << Settings();
  EXPECT_EQ(Settings().find("WindowWidth"), std::string::npos)
      << "a switch is no resize: " << Settings();
  EXPECT_TRUE(program->Running()) << program->Describe();
}

// The switch is the host's while a dialog is open too: it reaches neither the
// dialog (Alt+Enter would press its default button) nor the game, and the
// dialog stays open. The recording shows when the dialog opened and ended.
TEST_F(FullscreenTest, SwitchWorksWhileADialogIsOpen) {
  std::string recording = dir_ + "/recording.txt";
  std::unique_ptr<Program> program;
  Geometry windowed;
  std::string window = Open(&program, {"--record", recording}, &windowed);
  ASSERT_FALSE(window.empty()) << "no 500-wide window (" << windowed.Width << "x"
                               << windowed.Height << "); " << program->Describe();

  ASSERT_EQ(std::system(("xdotool key --window " + window + " --delay 150 alt+g h").c_str()), 0);
  ASSERT_TRUE(WaitForText(recording, " menu 4\n", 20.0)) << "no High Scores dialog; "
                                                          << ReadFile(recording);
  WaitMs(500);  // the dialog's loop is running once its first frame is drawn
  Geometry seen;
  ASSERT_EQ(std::system(("xdotool key --window " + window + " alt+Return").c_str()), 0);
  EXPECT_TRUE(WaitForGeometry(window, [&](Geometry g) { return g.Width != windowed.Width; }, 10,
                              &seen))
      << "Alt+Enter did not switch with the dialog open";
  EXPECT_TRUE(WaitForSettings("Fullscreen=1", 5)) << Settings();
  EXPECT_EQ(ReadFile(recording).find(" dialog "), std::string::npos)
      << "the dialog saw the switch: " << ReadFile(recording);

  ASSERT_EQ(std::system(("xdotool key --window " + window + " Escape").c_str()), 0);
  EXPECT_TRUE(WaitForText(recording, " dialog click 2\n", 10.0))
      << "the dialog was no longer open: " << ReadFile(recording);
  EXPECT_TRUE(program->Running()) << program->Describe();
}

}  // namespace
