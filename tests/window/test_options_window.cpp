// The Options menu in the real window, walked with the keyboard as a player
// would: each choice applies at once, is kept in Zorvites.ini, and holds again
// after a restart; the game starts at 50 ticks per second until one is chosen.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

const char* const kCaption = "Zorvex: Kelmorath v2.0";

class OptionsWindow : public WindowFixture {
 protected:
  std::string Start(const std::vector<std::string>& extra) {
    program_ = std::make_unique<Program>(Command(extra), dir_ + "/run.log");
    std::string window = FindWindow(15);
    if (window.empty()) return "";
    std::system(("xdotool windowfocus --sync " + window).c_str());
    std::system(("xdotool mousemove --window " + window + " 250 300").c_str());
    return window;
  }

  static void Keys(const std::string& keys) {
    ASSERT_EQ(std::system(("xdotool key --delay 150 " + keys).c_str()), 0) << keys;
  }

  // The ticks per second a --stats-out file gives; 0 when it has none.
  static double TicksPerSecond(const std::string& path) {
    std::string text = ReadFile(path);
    size_t at = text.find("ticks_per_second ");
    return at == std::string::npos ? 0.0 : std::atof(text.c_str() + at + 17);
  }

  std::unique_ptr<Program> program_;
};

TEST_F(OptionsWindow, TheDefaultSpeedIs50TicksASecond) {
  const std::string stats = dir_ + "/stats.txt";
  ASSERT_NE(Start({"--run-for", "5", "--stats-out", stats}), "") << program_->Describe();
  ASSERT_TRUE(program_->WaitForExit(30)) << program_->Describe();
  double rate = TicksPerSecond(stats);
  std::fprintf(stderr, "%s", ReadFile(stats).c_str());
  EXPECT_GT(rate, 45.0) << ReadFile(stats);
  EXPECT_LT(rate, 52.0) << ReadFile(stats);
}

// Alt + a menu's letter opens it with its first item chosen, as on the
// original's platform: Enter at once picks Game > New, the arrows go on from it.
TEST_F(OptionsWindow, AMenuOpenedByItsLetterHasItsFirstItemChosen) {
  const std::string events = dir_ + "/events.txt";
  const std::string record = dir_ + "/recording.txt";
  ASSERT_NE(Start({"--events-out", events, "--record", record}), "") << program_->Describe();
  ASSERT_TRUE(WaitForText(events, " screensaver off", 10)) << ReadFile(events);
  Keys("alt+g Return");
  EXPECT_TRUE(WaitForText(record, " menu 2\n", 5)) << "Game > New\n" << ReadFile(record);
  Keys("alt+g Down Down Escape");
  Keys("alt+i Return");  // Information > Story
  EXPECT_TRUE(WaitForText(record, " menu 5\n", 5)) << "Information > Story\n" << ReadFile(record);
  kill(program_->Pid(), SIGTERM);
  ASSERT_TRUE(program_->WaitForExit(20)) << program_->Describe();
}

TEST_F(OptionsWindow, ChoicesApplyAtOnceAndAreKeptAfterARestart) {
  const std::string events = dir_ + "/events.txt";
  const std::string ini = dir_ + "/Zorvites.ini";
  std::string window = Start({"--events-out", events});
  ASSERT_NE(window, "") << program_->Describe();
  ASSERT_TRUE(WaitForText(events, " screensaver off", 10)) << ReadFile(events);

  // Options > Speed > 100: the note in the title says it at once.
  Keys("alt+o Right Down Down Return");
  EXPECT_TRUE(WaitForText(events, " profile Game Speed 100", 5)) << ReadFile(events);
  std::string wanted = std::string(kCaption) + " - speed 100 ticks per second";
  EXPECT_EQ(WaitForTitle(window, 5, [&](const std::string& t) { return t == wanted; }), wanted);
  // M mutes; Options > Sound > Music volume > 50%.
  Keys("m");
  EXPECT_TRUE(WaitForText(events, " profile Sound Mute 1", 5)) << ReadFile(events);
  Keys("alt+o Down Right Right Down Down Down Down Down Return");
  EXPECT_TRUE(WaitForText(events, " profile Sound MusicVolume 50", 5)) << ReadFile(events);
  // Options > Video > Stretch to the window, then Nearest pixels.
  Keys("alt+o Down Down Right Down Down Return");
  EXPECT_TRUE(WaitForText(events, " profile Video Fit stretch", 5)) << ReadFile(events);
  Keys("alt+o Down Down Right Up Return");
  EXPECT_TRUE(WaitForText(events, " profile Video Filter nearest", 5)) << ReadFile(events);
  // The last item: a lost focus no longer pauses.
  Keys("alt+o Up Return");
  EXPECT_TRUE(WaitForText(events, " profile Game PauseWhenInactive 0", 5)) << ReadFile(events);
  const std::string root = Capture("xwininfo -root | awk '/Window id/ {printf \"%s\", $4}'");
  ASSERT_EQ(std::system(("xdotool windowfocus " + root).c_str()), 0);
  EXPECT_TRUE(WaitForText(events, " screensaver on", 10)) << ReadFile(events);
  EXPECT_EQ(ReadFile(events).find(" freeze player"), std::string::npos) << ReadFile(events);

  kill(program_->Pid(), SIGTERM);
  ASSERT_TRUE(program_->WaitForExit(20)) << program_->Describe();
  EXPECT_TRUE(program_->ExitedCleanly()) << program_->Describe();
  std::string kept = ReadFile(ini);
  for (const char* line : {"Speed=100", "PauseWhenInactive=0", "Mute=1", "MusicVolume=50",
                           "Fit=stretch", "Filter=nearest"}) {
    EXPECT_NE(kept.find(line), std::string::npos) << line << " in\n" << kept;
  }

  // Started again: the kept speed and the kept pause choice hold.
  const std::string stats = dir_ + "/stats.txt";
  const std::string again = dir_ + "/again.txt";
  window = Start({"--run-for", "4", "--stats-out", stats, "--events-out", again});
  ASSERT_NE(window, "") << program_->Describe();
  ASSERT_TRUE(WaitForText(again, " screensaver off", 10)) << ReadFile(again);
  ASSERT_EQ(std::system(("xdotool windowfocus " + root).c_str()), 0);
  EXPECT_TRUE(WaitForText(again, " screensaver on", 10)) << ReadFile(again);
  ASSERT_TRUE(program_->WaitForExit(30)) << program_->Describe();
  EXPECT_EQ(ReadFile(again).find(" freeze"), std::string::npos) << ReadFile(again);
  double rate = TicksPerSecond(stats);
  EXPECT_GT(rate, 90.0) << ReadFile(stats);
  EXPECT_LT(rate, 105.0) << ReadFile(stats);
  EXPECT_EQ(ReadFile(ini), kept) << "a run that chose nothing writes nothing";
}

}  // namespace
