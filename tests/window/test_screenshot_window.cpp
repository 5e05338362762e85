// F12 in the real window: the frame is saved as PNG files into the pictures
// folder (and, once the window shows it larger, also at its drawn size, square
// or stretched as the window shows it), and the title says where for a few
// seconds before the caption comes back; a failure says so there too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/golden_image.h"
#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;
namespace fs = std::filesystem;

const char* const kCaption = "Zorvex: Kelmorath v2.0";

// Whether `name` is `pattern` with a digit wherever the pattern has '#'.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
  if (name.size() != pattern.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    bool digit = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
    if (pattern[i] == '#' ? !digit : name[i] != pattern[i]) return false;
  }
  return true;
}

// The size in the name of a picture at the drawn size,
// "zorvites-DATE-TIME-WxH.png" (or "...-WxH-N.png"); false for any other name.
bool SizeInName(const std::string& name, int* width, int* height) {
  int year, month, day, time, used = 0;
  if (std::sscanf(name.c_str(), "zorvites-%4d-%2d-%2d-%6d-%dx%d%n", &year, &month, &day, &time,
                  width, height, &used) != 6) {
    return false;
  }
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".png") == 0 && used > 0;
}

class ScreenshotWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    setenv("XDG_PICTURES_DIR", (dir_ + "/Pictures").c_str(), 1);  // the child inherits it
  }
  void TearDown() override {
    unsetenv("XDG_PICTURES_DIR");
    WindowFixture::TearDown();
  }

  // The program showing the picture as `fit` says, its settings in `configDir`.
  std::vector<std::string> Command(const std::string& fit, const std::string& configDir) const {
    return WindowFixture::Command({"--fit", fit}, configDir);
  }

  // The finished files in the screenshot folder, by name (a file being
  // written is hidden until it is complete).
  std::vector<std::string> Shots() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir_ + "/Pictures/Zorvites", error)) {
      std::string name = entry.path().filename().string();
      if (name[0] != '.') names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Waits until there are `count` files in the folder.
  std::vector<std::string> WaitForShots(size_t count) {
    auto until = Clock::now() + std::chrono::seconds(10);
    while (Shots().size() < count && Clock::now() < until) WaitMs(50);
    return Shots();
  }

  // Makes the window 640 x 700, presses F12 and waits for `count` files; the
  // size of the picture at the drawn size, named and read back, in *width x *height.
  bool ShootResized(const std::string& window, size_t count, int* width, int* height) {
    std::system(("xdotool windowsize " + window + " 640 700").c_str());
    WaitMs(800);
    if (std::system("xdotool key F12") != 0) return false;
    std::vector<std::string> shots = WaitForShots(count);
    EXPECT_EQ(shots.size(), count);
    for (const std::string& name : shots) {
      int named[2] = {0, 0};
      if (!SizeInName(name, &named[0], &named[1])) continue;
      headless::RgbImage image;
      if (!headless::ReadPng(dir_ + "/Pictures/Zorvites/" + name, &image)) return false;
      EXPECT_EQ(image.Width, named[0]);
      EXPECT_EQ(image.Height, named[1]);
      *width = image.Width;
      *height = image.Height;
      return true;
    }
    ADD_FAILURE() << "no picture at the drawn size among the files";
    return false;
  }
};

TEST_F(ScreenshotWindowTest, F12SavesTheFrameAndTheTitleSaysWhere) {
  Program program(Command("aspect", dir_ + "/config"), dir_ + "/run.log");
  ASSERT_TRUE(program.Started());
  std::string window = FindWindow(15);
  ASSERT_NE(window, "") << program.Describe();
  WaitMs(500);  // the title screen has been drawn

  ASSERT_EQ(std::system("xdotool key F12"), 0);
  std::vector<std::string> shots = WaitForShots(1);
  ASSERT_EQ(shots.size(), 1u) << "the view is not stretched: one picture\n" << program.Describe();
  EXPECT_TRUE(MatchesPattern(shots[0], "zorvites-####-##-##-######.png")) << shots[0];
  headless::RgbImage image;
  ASSERT_TRUE(headless::ReadPng(dir_ + "/Pictures/Zorvites/" + shots[0], &image));
  EXPECT_EQ(image.Width, 500);
  EXPECT_EQ(image.Height, 500);
  EXPECT_TRUE(std::any_of(image.Pixels.begin(), image.Pixels.end(), [](unsigned char c) {
    return c != 0;
  })) << "the title screen, not a black frame";

  std::string noted = WaitForTitle(window, 5, [](const std::string& title) {
    return title.find(" - saved ") != std::string::npos;
  });
  EXPECT_EQ(noted, std::string(kCaption) + " - saved " + dir_ + "/Pictures/Zorvites/" + shots[0]);
  std::string back =
      WaitForTitle(window, 10, [](const std::string& title) { return title == kCaption; });
  EXPECT_EQ(back, kCaption) << "the caption comes back";

  // Drawn larger: the picture at the drawn size comes too, and nothing is replaced.
  int width = 0, height = 0;
  ASSERT_TRUE(ShootResized(window, 3, &width, &height)) << program.Describe();
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 640) << "the picture kept square, as the window shows it";
  EXPECT_NE(program.Log().find("zorvites: screenshot saved to"), std::string::npos);
  EXPECT_TRUE(program.Running()) << program.Describe();
}

TEST_F(ScreenshotWindowTest, StretchedViewIsSavedAtTheWindowsShape) {
  Program program(Command("stretch", dir_ + "/config"), dir_ + "/stretch.log");
  std::string window = FindWindow(15);
  ASSERT_NE(window, "") << program.Describe();
  int width = 0, height = 0;
  ASSERT_TRUE(ShootResized(window, 2, &width, &height)) << program.Describe();
  EXPECT_EQ(width, 640);
  EXPECT_GT(height, 600);
  EXPECT_LT(height, 700) << "the menu bar is not part of the view";
}

TEST_F(ScreenshotWindowTest, AFailureSaysSoInTheTitle) {
  // Neither the pictures folder nor the settings directory can be made.
  std::FILE* blocker = std::fopen((dir_ + "/Pictures").c_str(), "w");
  ASSERT_NE(blocker, nullptr);
  std::fclose(blocker);
  Program program(Command("aspect", dir_ + "/Pictures/config"), dir_ + "/fail.log");
  std::string window = FindWindow(15);
  ASSERT_NE(window, "") << program.Describe();
  WaitMs(500);
  ASSERT_EQ(std::system("xdotool key F12"), 0);
  std::string noted = WaitForTitle(window, 8, [](const std::string& title) {
    return title.find("screenshot failed") != std::string::npos;
  });
  EXPECT_EQ(noted.rfind(std::string(kCaption) + " - screenshot failed: ", 0), 0u) << noted;
  EXPECT_NE(program.Log().find("zorvites: screenshot failed"), std::string::npos)
      << program.Describe();
  EXPECT_TRUE(program.Running()) << program.Describe();
}

}  // namespace
