// The title screen as the player sees it, compared with a stored golden image.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "golden_image.h"
#include "headless_run.h"

namespace {

// The title scene in its own colours with the ship turning in front of it.
TEST(TitleFrame, TitleSceneInItsColours) {
  headless::ScriptedRun run;
  run.Start("2 paint\n", {"--ticks", "3", "--screenshot-out", "frame.png"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_TRUE(run.EventsOf("msgbox").empty()) << "every picture should load";
  EXPECT_EQ(headless::CompareWithGolden(run.ScreenshotPath(), "title.png"), "");
}

// The distance keys move the ship away and then right through the eye and
// back: every tick draws a frame, nothing divides by zero or runs away.
TEST(TitleFrame, ShipPushedThroughTheEyeAndBack) {
  std::string script;
  for (int tick = 1; tick <= 100; ++tick) script += std::to_string(tick) + " key DOWN\n";
  for (int tick = 101; tick <= 200; ++tick) script += std::to_string(tick) + " key UP\n";
  headless::ScriptedRun run;
  run.Start(script + "201 paint\n", {"--screenshot-out", "frame.png"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(run.State["Tick"], 201);
  EXPECT_EQ(run.State["Trans"], 1500);
  EXPECT_TRUE(run.EventsOf("msgbox").empty());
}

// Without its model file the title view shows the background and goes on,
// after one box that names the file.
TEST(TitleFrame, MissingShipModelLeavesTheBackground) {
  namespace fs = std::filesystem;
  headless::ScriptedRun run;
  fs::path data = run.Dir.Path() / "data";
  fs::create_directories(data);
  for (const auto& entry : fs::directory_iterator(ZORVITES_BUILD_DATA)) {
    if (entry.path().filename() != "Ship.3-d")
      fs::create_symlink(entry.path(), data / entry.path().filename());
  }
  run.Start("2 paint\n", {"--ticks", "40", "--data-dir", data.string(), "--screenshot-out",
                          "frame.png", "--no-midi"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(run.EventsOf("msgbox"),
            std::vector<std::string>{"0 msgbox Error | Could Not Open File:  Ship.3-d"});
  EXPECT_EQ(headless::CompareWithGolden(run.ScreenshotPath(), "title_no_ship.png"), "");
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
