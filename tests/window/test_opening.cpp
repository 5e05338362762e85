// How the real window opens on the screen: a --scale too large for the screen
// is lowered to one that fits, and the player is told; the window's class is
// the one the desktop entry names, so that a desktop ties the two together.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

Geometry ScreenSize() {
  std::string text = Capture("xdpyinfo 2>/dev/null | grep dimensions");
  Geometry size;
  std::sscanf(text.c_str(), " dimensions: %dx%d", &size.Width, &size.Height);
  return size;
}

class OpeningTest : public WindowFixture {};

TEST_F(OpeningTest, AScaleTooLargeForTheScreenIsLoweredAndSaidSo) {
  Geometry screen = ScreenSize();
  ASSERT_GT(screen.Width, 0);
  // Well beyond any screen the tests run on.
  Program program(Command({"--scale", "5"}), dir_ + "/run.log");
  ASSERT_TRUE(program.Started());
  std::string window = FindWindow(20);
  ASSERT_FALSE(window.empty()) << program.Describe();
  WaitMs(500);
  Geometry size = WindowGeometry(window);
  EXPECT_GT(size.Width, 0);
  EXPECT_LE(size.Width, screen.Width);
  EXPECT_LE(size.Height, screen.Height);
  EXPECT_EQ(size.Width % 500, 0) << "a whole scale";
  std::string said = "zorvites: --scale 5 does not fit the " + std::to_string(screen.Width) +
                     " x " + std::to_string(screen.Height) + " screen; using " +
                     std::to_string(size.Width / 500) + "\n";
  EXPECT_NE(program.Log().find(said), std::string::npos)
      << "wanted: " << said << program.Describe();
}

TEST_F(OpeningTest, TheWindowClassIsTheDesktopEntrysStartupClass) {
  std::string entry =
      ReadFile(std::string(ZORVITES_TEST_DIR) + "/../dist/io.github.zorvites.Zorvites.desktop");
  ASSERT_FALSE(entry.empty());
  EXPECT_NE(entry.find("\nStartupWMClass=zorvites\n"), std::string::npos) << entry;
  Program program(Command(), dir_ + "/run.log");
  std::string window = FindWindow(20);
  ASSERT_FALSE(window.empty()) << program.Describe();
  EXPECT_EQ(Capture("xprop -id " + window + " WM_CLASS"),
            "WM_CLASS(STRING) = \"zorvites\", \"zorvites\"\n");
}

}  // namespace
