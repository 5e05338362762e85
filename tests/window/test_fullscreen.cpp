// Full screen on a real window under a window manager: F11 fills the screen
// with the picture square between black bars, Alt+Enter gives the window back
// at its size, both switches are remembered in the settings file, the F12
// note shows over the picture while the saved picture has none, and dialogs
// open over the picture.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "headless/golden_image.h"
#include "host/sdl/note_overlay.h"
#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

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

// Whether a row of `image` holds at least `length` pixels in a row of the note's
// box colour; `rgb` holds width * height * 3 bytes.
bool HasNoteBox(const unsigned char* rgb, int width, int height, int length) {
  const unsigned char* note = host::sdl::kNoteBackground;
  for (int y = 0; y < height; ++y) {
    int run = 0;
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = rgb + (size_t(y) * size_t(width) + size_t(x)) * 3;
      run = (p[0] == note[0] && p[1] == note[1] && p[2] == note[2]) ? run + 1 : 0;
      if (run >= length) return true;
    }
  }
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
    WaitForGeometry(
        window, [](Geometry g) { return g.Width == 500; }, 10, windowed);
    return windowed->Width == 500 ? window : "";
  }

  std::string Settings() const { return ReadFile(dir_ + "/Zorvites.ini"); }

  // Polls screenshots of the window until the note's box is seen (or, with
  // `shown` false, is gone); false after `seconds`.
  bool WaitForNote(const std::string& window, bool shown, double seconds) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    do {
      Image shot;
      if (Screenshot(window, dir_ + "/note.ppm", &shot) &&
          HasNoteBox(shot.Rgb.data(), shot.Width, shot.Height, 100) == shown) {
        return true;
      }
      WaitMs(200);
    } while (Clock::now() < until);
    return false;
  }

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
  ASSERT_FALSE(window.empty()) << "no 500-wide window (" << windowed.Width << "x" << windowed.Height
                               << "); " << program->Describe();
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

// In full screen the title is not seen: the screenshot's note is drawn over the
// picture for a few seconds, on the window only, never into the saved files.
TEST_F(FullscreenTest, F12NoteShowsOverThePictureAndNotInTheFiles) {
  // Not a first start, which would show its hint.
  std::ofstream(dir_ + "/Zorvites.ini") << "[Settings]\nJoyStick=NONE\n";
  std::string pictures = dir_ + "/Pictures";
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);  // the program inherits it
  std::unique_ptr<Program> program;
  Geometry windowed;
  std::string window = Open(&program, {}, &windowed);
  unsetenv("XDG_PICTURES_DIR");
  ASSERT_FALSE(window.empty()) << program->Describe();
  Geometry seen;
  ASSERT_EQ(std::system(("xdotool key --window " + window + " F11").c_str()), 0);
  ASSERT_TRUE(WaitForGeometry(
      window, [&](Geometry g) { return g.Width > windowed.Width; }, 10, &seen));
  WaitMs(500);
  ASSERT_TRUE(WaitForNote(window, false, 5)) << "a note before any was asked for";

  ASSERT_EQ(std::system(("xdotool key --window " + window + " F12").c_str()), 0);
  EXPECT_TRUE(WaitForNote(window, true, 10)) << "no note over the picture; " << program->Describe();
  EXPECT_TRUE(WaitForNote(window, false, 10)) << "the note stays";

  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(pictures + "/Zorvites", error)) {
    files.push_back(entry.path().string());
  }
  ASSERT_EQ(files.size(), 2u) << "the frame and the picture at its drawn size";
  for (const std::string& file : files) {
    headless::RgbImage image;
    ASSERT_TRUE(headless::ReadPng(file, &image)) << file;
    EXPECT_FALSE(HasNoteBox(image.Pixels.data(), image.Width, image.Height, 60)) << file;
  }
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
  ASSERT_FALSE(window.empty()) << "no 500-wide window (" << windowed.Width << "x" << windowed.Height
                               << "); " << program->Describe();

  ASSERT_EQ(std::system(("xdotool key --window " + window + " --delay 150 alt+g h").c_str()), 0);
  ASSERT_TRUE(WaitForText(recording, " menu 4\n", 20.0))
      << "no High Scores dialog; " << ReadFile(recording);
  WaitMs(500);  // the dialog's loop is running once its first frame is drawn
  Geometry seen;
  ASSERT_EQ(std::system(("xdotool key --window " + window + " alt+Return").c_str()), 0);
  EXPECT_TRUE(WaitForGeometry(
      window, [&](Geometry g) { return g.Width != windowed.Width; }, 10, &seen))
      << "Alt+Enter did not switch with the dialog open";
  EXPECT_TRUE(WaitForSettings("Fullscreen=1", 5)) << Settings();
  EXPECT_EQ(ReadFile(recording).find(" dialog "), std::string::npos)
      << "the dialog saw the switch: " << ReadFile(recording);

  ASSERT_EQ(std::system(("xdotool key --window " + window + " Escape").c_str()), 0);
  EXPECT_TRUE(WaitForText(recording, " dialog click 2\n", 10.0))
      << "the dialog was no longer open: " << ReadFile(recording);
  EXPECT_TRUE(program->Running()) << program->Describe();
}

// The columns of the widest run of a dialog's caption grey in the image; an
// empty span when there is none.
Span CaptionColumns(const Image& image) {
  Span best{0, 0};
  for (int y = 0; y < image.Height; ++y) {
    int start = 0;
    for (int x = 0; x <= image.Width; ++x) {
      if (x < image.Width && image.Color(x, y) == 0xD1D1D1) continue;
      if (x - start > best.Size()) best = {start, x};
      start = x + 1;
    }
  }
  return best;
}

// A dialog that opens at its owner's top left opens in full screen centred
// over the picture, not over the black bar at the screen's left.
TEST_F(FullscreenTest, DialogsOpenCentredOverThePicture) {
  std::unique_ptr<Program> program;
  Geometry windowed;
  std::string window = Open(&program, {"--fullscreen"}, &windowed);
  ASSERT_TRUE(window.empty()) << "a 500-wide window in full screen";
  window = FindWindow(10.0);
  ASSERT_FALSE(window.empty()) << program->Describe();
  ASSERT_EQ(std::system(("xdotool key --window " + window + " --delay 150 alt+h a").c_str()), 0);
  Image shot;
  Span caption{0, 0};
  auto until = Clock::now() + std::chrono::seconds(10);
  while (caption.Size() < 200 && Clock::now() < until) {
    if (Screenshot(window, dir_ + "/about.ppm", &shot)) caption = CaptionColumns(shot);
    if (caption.Size() < 200) WaitMs(200);
  }
  ASSERT_GE(caption.Size(), 200) << "no About dialog; " << program->Describe();
  ASSERT_GT(shot.Width, shot.Height) << "a screen wider than high has bars beside the picture";
  int bar = (shot.Width - shot.Height) / 2;
  EXPECT_GT(caption.Begin, bar) << "the dialog lies over the black bar";
  EXPECT_NEAR(caption.Middle(), shot.Width / 2, 2) << "centred over the picture";
  ASSERT_EQ(std::system(("xdotool key --window " + window + " Escape").c_str()), 0);
  EXPECT_TRUE(program->Running()) << program->Describe();
}

}  // namespace
