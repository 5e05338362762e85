// The title screen as the player sees it, compared with a stored golden image.
#include <gtest/gtest.h>

#include "golden_image.h"
#include "headless_run.h"

namespace {

// The title scene in its own colours (the ship that spins over it comes with
// the 3D renderer).
TEST(TitleFrame, TitleSceneInItsColours) {
  headless::ScriptedRun run;
  run.Start("2 paint\n", {"--ticks", "3", "--screenshot-out", "frame.png"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_TRUE(run.EventsOf("msgbox").empty()) << "every picture should load";
  EXPECT_EQ(headless::CompareWithGolden(run.ScreenshotPath(), "title.png"), "");
}

// A new game: level 1's scene, the status bar with its figures, the cannon
// and both shields.
TEST(TitleFrame, FirstLevelFrame) {
  headless::ScriptedRun run;
  run.Start("1 menu 2\n2 paint\n", {"--ticks", "3", "--screenshot-out", "frame.png"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(headless::CompareWithGolden(run.ScreenshotPath(), "level1.png"), "");
}

}  // namespace
