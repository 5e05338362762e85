// The frame loop and the input handling of the main window, played through
// scripts: cannon movement and fire, the title view's distance, the overlay
// toggles, the menu commands that do nothing or quit, and the virtual clock.
#include <gtest/gtest.h>

#include "formats/png_reader.h"
#include "headless_run.h"

namespace {

using headless::ScriptedRun;

TEST(HostFrameLoop, NewGameStartsLevelOneWithThreeLives) {
  ScriptedRun run;
  run.Start("1 menu 2\n");
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(run.State["Game"]["Status"], 0);
  EXPECT_EQ(run.State["Game"]["Lives"], 3);
  EXPECT_EQ(run.State["Game"]["Level"], 1);
  EXPECT_EQ(run.State["Game"]["Score"], 0);
  EXPECT_EQ(run.State["Game"]["Divide"], 1);
  EXPECT_EQ(run.State["Tick"], 1);
}

// One press of RIGHT keeps the cannon moving 4 pixels a tick with no key held
// (the key is released at once) until it stops at 454.
TEST(HostFrameLoop, RightOnceKeepsTheCannonMovingUntilTheEdge) {
  const std::string script = "1 menu 2\n1 key RIGHT\n1 keyup RIGHT\n";
  ScriptedRun few;
  few.Start(script, {"--ticks", "5"});
  ASSERT_EQ(few.Program.ExitStatus, 0) << few.Program.Stderr;
  EXPECT_EQ(few.State["HeroStat"]["ShipX"], 350 + 5 * 4);
  EXPECT_EQ(few.State["KeyBuff"], nlohmann::json({1, 0}));

  ScriptedRun many;
  many.Start(script, {"--ticks", "40"});
  EXPECT_EQ(many.State["HeroStat"]["ShipX"], 454);
}

TEST(HostFrameLoop, LeftReversesTheCannon) {
  ScriptedRun run;
  run.Start("1 menu 2\n1 key RIGHT\n4 key LEFT\n6 key CONTROL\n6 menu 1\n");
  // Ticks 1-3 move right, tick 4-5 left: 350 + 12 - 8.
  EXPECT_EQ(run.State["HeroStat"]["ShipX"], 354);
  EXPECT_EQ(run.State["KeyBuff"], nlohmann::json({0, 1}));
  EXPECT_EQ(run.State["HeroStat"]["AmmoX"], 354 + 22);  // CONTROL fires too
  EXPECT_EQ(run.EventsOf("sound"), std::vector<std::string>{"6 sound Photon.Wav"});
}

// The quit in the same tick as the fire ends the run before that tick runs, so
// the state shows the shot exactly as fire placed it.
TEST(HostFrameLoop, FirePlacesTheShotAtTheCannonAndPlaysPhoton) {
  ScriptedRun run;
  run.Start("1 menu 2\n1 key RIGHT\n3 key SPACE\n3 menu 1\n", {"--ticks", "9"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(run.State["Tick"], 3);
  int shipX = run.State["HeroStat"]["ShipX"];
  EXPECT_EQ(shipX, 358);
  EXPECT_EQ(run.State["HeroStat"]["AmmoX"], shipX + 22);
  EXPECT_EQ(run.State["HeroStat"]["AmmoY"], 350);
  EXPECT_EQ(run.State["HeroStat"]["AmmoFrame"], 1);
  EXPECT_EQ(run.EventsOf("sound"), std::vector<std::string>{"3 sound Photon.Wav"});
}

TEST(HostFrameLoop, SecondFireWhileTheShotFliesDoesNothing) {
  ScriptedRun run;
  run.Start("1 menu 2\n1 key RIGHT\n2 key SPACE\n4 key SPACE\n4 key CONTROL\n4 menu 1\n");
  EXPECT_EQ(run.State["HeroStat"]["AmmoX"], 354 + 22);
  EXPECT_EQ(run.EventsOf("sound"), std::vector<std::string>{"2 sound Photon.Wav"});
}

TEST(HostFrameLoop, UpAndDownMoveTheShipModelBy100) {
  ScriptedRun run;
  run.Start("1 key UP\n1 key UP\n2 key DOWN\n3 key 38\n");
  EXPECT_EQ(run.State["Trans"], 1500 + 100 + 100 - 100 + 100);
}

struct OverlayCase {
  const char* Script;
  bool Paused;
  int Status;
};

TEST(HostFrameLoop, InformationMenuTogglesTheOverlay) {
  const OverlayCase cases[] = {
      {"1 menu 5\n", true, 1},
      {"1 menu 5\n2 menu 5\n", false, 1},
      {"1 menu 5\n2 menu 5\n3 menu 5\n", true, 1},
      {"1 menu 6\n", true, 3},
      {"1 menu 7\n", true, 2},
      {"1 menu 5\n2 menu 6\n", true, 3},
      {"1 menu 6\n2 menu 7\n3 menu 7\n", false, 2},
  };
  for (const OverlayCase& c : cases) {
    ScriptedRun run;
    run.Start(c.Script);
    EXPECT_EQ(run.State["Pause"]["Paused"], c.Paused) << c.Script;
    EXPECT_EQ(run.State["Pause"]["Status"], c.Status) << c.Script;
    EXPECT_EQ(run.State["Pause"]["PrevMode"], 2) << c.Script;
  }
}

// While the overlay is open the game stands still and the ship turns; closing
// it resumes play where it stopped.
TEST(HostFrameLoop, OverlayFreezesPlayUntilClosed) {
  ScriptedRun run;
  run.Start("1 menu 2\n1 key RIGHT\n2 menu 5\n6 menu 5\n", {"--ticks", "8"});
  // Tick 1 moves, ticks 2-5 are frozen, ticks 6-8 move again.
  EXPECT_EQ(run.State["HeroStat"]["ShipX"], 350 + 4 + 3 * 4);
  EXPECT_EQ(run.State["Pause"]["PrevMode"], 0);
  EXPECT_NEAR(run.State["YAngle"].get<double>(), 4 * 0.02, 1e-5);
}

// The scripted runner has no wall clock to stop: Game > Pause changes nothing
// there but an event line saying it was asked, so scripts and replays stay exact.
TEST(HostFrameLoop, PauseCommandChangesNothingButItsEventLine) {
  ScriptedRun plain, paused;
  plain.Start("1 menu 2\n2 key RIGHT\n4 key SPACE\n9 menu 5\n12 menu 5\n20 paint\n",
              {"--ticks", "20"});
  paused.Start(
      "1 menu 2\n2 key RIGHT\n3 menu 3\n3 menu 3\n4 key SPACE\n7 menu 3\n9 menu 5\n12 menu "
      "5\n20 paint\n",
      {"--ticks", "20"});
  EXPECT_EQ(plain.State, paused.State);
  EXPECT_EQ(paused.EventsOf("pause"),
            (std::vector<std::string>{"3 pause asked", "3 pause asked", "7 pause asked"}));
  std::vector<std::string> others;
  for (const std::string& line : paused.Events) {
    if (line.find(" pause ") == std::string::npos) others.push_back(line);
  }
  EXPECT_EQ(others, plain.Events);
}

TEST(HostFrameLoop, ExitQuitsBeforeTheTickRunsAndWritesOutputs) {
  ScriptedRun run;
  run.Start("3 menu 1\n", {"--ticks", "50", "--screenshot-out", "frame.png"});
  EXPECT_EQ(run.Program.ExitStatus, 0);
  EXPECT_EQ(run.State["Tick"], 3);
  EXPECT_NEAR(run.State["YAngle"].get<double>(), 2 * 0.02, 1e-5);  // ticks 1 and 2 ran
  EXPECT_TRUE(std::filesystem::exists(run.ScreenshotPath()));
}

TEST(HostFrameLoop, ClosingTheWindowEndsTheRun) {
  ScriptedRun run;
  run.Start("2 close\n", {"--ticks", "50"});
  EXPECT_EQ(run.Program.ExitStatus, 0);
  EXPECT_EQ(run.State["Tick"], 2);
}

// Tick n's commands and what tick n does are both stamped n; start-up is 0.
TEST(HostFrameLoop, EventsCarryTheTickTheyHappenIn) {
  ScriptedRun run;
  run.Start("2 activate 1\n5 menu 2\n5 key SPACE\n7 activate 0\n", {"--ticks", "9", "--no-midi"});
  EXPECT_EQ(run.State["Tick"], 9);
  EXPECT_EQ(run.Events, (std::vector<std::string>{"2 screensaver off", "5 sound Photon.Wav",
                                                  "7 screensaver on"}));
}

TEST(HostFrameLoop, RunEndsAtTheLastScriptedTickByDefault) {
  ScriptedRun scripted;
  scripted.Start("4 paint\n# a comment\n\n12 key UP\n");
  EXPECT_EQ(scripted.State["Tick"], 12);
  EXPECT_NEAR(scripted.State["YAngle"].get<double>(), 12 * 0.02, 1e-5);

  ScriptedRun empty;
  empty.Start("");
  EXPECT_EQ(empty.Program.ExitStatus, 0);
  EXPECT_EQ(empty.State["Tick"], 0);
  EXPECT_EQ(empty.State["YAngle"], 0);
}

TEST(HostFrameLoop, ScreenshotIsA500By500Png) {
  ScriptedRun run;
  run.Start("", {"--ticks", "2", "--screenshot-out", "frame.png"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  host::RGB_IMAGE image;
  std::string error;
  ASSERT_TRUE(host::ReadRgbPng(run.ScreenshotPath(), &image, &error)) << error;
  EXPECT_EQ(image.Width, 500);
  EXPECT_EQ(image.Height, 500);
  EXPECT_FALSE(image.FileHasAlpha);
}

}  // namespace
