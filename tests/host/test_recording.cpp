// Recorded games: the `clock` command of the scripts and its effect on the
// scripted runner's seconds clock, and the recorder's lines with the ticks it
// gives them (between ticks, inside a tick's dialog, the held seconds).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "fixtures/temp_file.h"
#include "fixtures/test_backend.h"
#include "host/backend.h"
#include "host/comforts/game_speed.h"
#include "host/headless/backend_headless.h"
#include "host/headless/script.h"
#include "host/mmsystem.h"
#include "host/outputs/recorder.h"
#include "host/window.h"

namespace {

using host::ParseScript;
using host::ScriptAction;
using host::ScriptCommand;
using host::ScriptError;

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines of a text that are not comments.
std::vector<std::string> CommandLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

TEST(ScriptClock, ParsesSecondsAndRejectsBadOnes) {
  std::vector<ScriptCommand> commands;
  ScriptError error;
  ASSERT_TRUE(ParseScript("7 clock 1700000000\n7 clock 0\n9 clock 9999999999", &commands, &error))
      << error.Reason;
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].Action, ScriptAction::Clock);
  EXPECT_EQ(commands[0].Tick, 7);
  EXPECT_EQ(commands[0].Seconds, 1700000000);
  EXPECT_EQ(commands[1].Seconds, 0);
  EXPECT_EQ(commands[2].Seconds, 9999999999LL);

  const std::pair<const char*, const char*> bad[] = {
      {"1 clock", "script:1: missing argument to 'clock'"},
      {"1 clock -5", "script:1: bad number '-5'"},
      {"1 clock 12x", "script:1: bad number '12x'"},
      {"1 clock 99999999999", "script:1: bad number '99999999999'"},
      {"1 clock 5 6", "script:1: unexpected '6' after 'clock'"},
  };
  for (const auto& [script, message] : bad) {
    std::vector<ScriptCommand> parsed;
    EXPECT_FALSE(ParseScript(script, &parsed, &error)) << script;
    EXPECT_EQ(host::FormatScriptError(error), message) << script;
  }
}

class ScriptedClock : public ::testing::Test {
 protected:
  void Start(const std::string& script) {
    path_ = TempFileName("script_clock.txt");
    std::ofstream(path_) << script;
    HostOptions options;
    options.Headless = true;
    options.ScriptFile = path_;
    auto backend = host::MakeHeadlessBackend(options);
    ASSERT_NE(backend, nullptr);
    host::SetActiveBackend(std::move(backend));
  }
  void TearDown() override {
    host::SetActiveBackend(nullptr);
    std::remove(path_.c_str());
  }
  // Moves the runner to its next tick, taking (not dispatching) that tick's messages.
  void NextTick() {
    HostIdleUntil(timeGetTime() + 5);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  std::string path_;
};

TEST_F(ScriptedClock, SetsTheSecondsFromItsTickOn) {
  Start("3 clock 1700000000\n5 clock 42\n5 paint\n300 paint\n");
  std::vector<int64_t> seen;
  for (int tick = 1; tick <= 5; ++tick) {
    NextTick();
    seen.push_back(HostTime(nullptr));
  }
  EXPECT_EQ(seen, (std::vector<int64_t>{1000000000, 1000000000, 1700000000, 1700000000, 42}));
  for (int tick = 6; tick <= 300; ++tick) NextTick();
  EXPECT_EQ(HostTime(nullptr), 42) << "a set clock does not move by itself";
}

TEST_F(ScriptedClock, AScriptThatSetsTheClockBringsTheSequencersNotices) {
  Start("1 paint\n");
  EXPECT_FALSE(host::ActiveBackend().SequencerNoticesScripted());
  Start("1 paint\n2 clock 5\n");
  EXPECT_TRUE(host::ActiveBackend().SequencerNoticesScripted());
}

TEST(ScriptedSpeed, TheClockMovesOneIntervalPerStep) {
  HostOptions options;
  options.Headless = true;
  options.Speed = 50;
  options.Ticks = 3;
  host::SetActiveBackend(host::MakeHeadlessBackend(options));
  std::vector<DWORD> seen;
  for (int tick = 1; tick <= 3; ++tick) {
    HostIdleUntil(timeGetTime() + 20);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    seen.push_back(timeGetTime());
  }
  EXPECT_EQ(seen, (std::vector<DWORD>{20, 40, 60}));
  host::SetActiveBackend(nullptr);

  // The millisecond counter holds 4294967295 ms: at 50 ms a tick, 85899345 ticks.
  options.Speed = 20;
  options.Ticks = 85899345;
  EXPECT_NE(host::MakeHeadlessBackend(options), nullptr);
  options.Ticks = 85899346;
  testing::internal::CaptureStderr();
  EXPECT_EQ(host::MakeHeadlessBackend(options), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("tick 85899345"), std::string::npos);
}

class Recorder : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = TempFileName("recording.txt");
    backend_->NowSeconds = 1700000000;
    ASSERT_TRUE(host::StartRecording(path_, true));
  }
  void TearDown() override {
    host::StopRecording();
    host::StartRecording("", false);
    std::remove(path_.c_str());
  }
  // The frame loop's idle call with the clock at `ms`, as AppIdle makes it: the
  // first one (the window's creation) sets the start; after it a tick runs when
  // more than HostTickGap() ms have passed since the last one.
  void ClockAt(DWORD ms) {
    backend_->Now = ms;
    DWORD now = timeGetTime();
    if (started_ && now - lastTick_ <= DWORD(HostTickGap())) return;
    if (started_) HostTickBegins();
    started_ = true;
    lastTick_ = now;
  }

  bool started_ = false;
  DWORD lastTick_ = 0;

  testing_host::InstalledBackend backend_;
  std::string path_;
};

TEST_F(Recorder, GivesEachInputTheTickItCameBefore) {
  ClockAt(100);  // the window is created
  host::RecordWindowMessage(WM_COMMAND, 2, 0);
  host::RecordWindowMessage(WM_SIZE, 0, 0);  // nothing the game's procedure uses
  ClockAt(103);                              // too early for a tick
  host::NoteIdle();
  ClockAt(105);  // tick 1 runs and opens a dialog
  host::RecordDialogAction(host::DialogAction::Set, 101, "Ann");
  host::RecordWindowMessage(MM_JOY1MOVE, 0, LPARAM(7 << 16 | 40000));  // after the tick
  host::RecordDialogAction(host::DialogAction::Click, 1, "");
  host::NoteIdle();
  ClockAt(111);  // tick 2 reads the seconds twice; the first value holds
  backend_->NowSeconds = 1700000001;
  EXPECT_EQ(HostTime(nullptr), 1700000001);
  backend_->NowSeconds = 1700000002;
  EXPECT_EQ(HostTime(nullptr), 1700000001);
  host::NoteIdle();
  host::RecordWindowMessage(WM_KEYDOWN, VK_LEFT, 1);
  host::RecordWindowMessage(WM_KEYUP, 13, 0);
  host::RecordWindowMessage(MM_JOY2BUTTONDOWN, 0x0101, 0);
  host::RecordWindowMessage(MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 1);
  host::RecordWindowMessage(WM_ACTIVATE, WA_INACTIVE, 0);
  host::RecordDialogAction(host::DialogAction::Check, 7, "");
  host::RecordDialogAction(host::DialogAction::Close, 0, "");
  host::RecordWindowMessage(WM_CLOSE, 0, 0);
  EXPECT_EQ(host::RecordedTick(), 3);
  host::StopRecording();

  std::string text = ReadAll(path_);
  EXPECT_NE(text.find("--no-midi"), std::string::npos) << text;
  const std::vector<std::string> expected = {
      "1 clock 1700000000", "1 menu 2",          "1 dialog set 101 Ann",
      "1 dialog click 1",   "2 joymove 1 40000", "2 clock 1700000001",
      "3 key LEFT",         "3 keyup 13",        "3 joybutton 2",
      "3 mcinotify 1",      "3 activate 0",      "3 dialog check 7",
      "3 dialog close",     "3 close",           "3 clock 1700000001"};
  EXPECT_EQ(CommandLines(text), expected);
  std::vector<ScriptCommand> commands;
  ScriptError error;
  EXPECT_TRUE(ParseScript(text, &commands, &error)) << host::FormatScriptError(error);
}

// At 50 ticks per second the loop wakes early for input, but only a read more
// than 19 ms after the last tick is one.
TEST_F(Recorder, CountsTicksAtTheSpeedTheLoopRuns) {
  host::SetGameSpeed(50);
  ClockAt(0);
  ClockAt(7);  // woken by a key
  host::NoteIdle();
  host::RecordWindowMessage(WM_KEYDOWN, VK_LEFT, 1);
  ClockAt(19);
  ClockAt(20);  // tick 1
  host::NoteIdle();
  ClockAt(33);
  host::NoteIdle();
  host::RecordWindowMessage(WM_KEYDOWN, VK_SPACE, 1);
  ClockAt(40);  // tick 2
  host::NoteIdle();
  host::SetGameSpeed(host::kFastestSpeed);  // F6 pressed twice: 5 ms a tick again
  ClockAt(45);                              // tick 3
  host::NoteIdle();
  host::RecordWindowMessage(WM_KEYDOWN, VK_RIGHT, 1);
  EXPECT_EQ(host::RecordedTick(), 4);
  host::StopRecording();
  EXPECT_EQ(CommandLines(ReadAll(path_)),
            (std::vector<std::string>{"1 clock 1700000000", "1 key LEFT", "2 key SPACE",
                                      "4 key RIGHT", "4 clock 1700000000"}));
}

// A read of the clock that is not the frame loop's (here at the end of a tick
// whose work took 5 ms) counts no tick: the ticks are the ones the loop runs.
TEST_F(Recorder, CountsOnlyTheTicksTheLoopRuns) {
  ClockAt(100);
  ClockAt(105);  // tick 1
  backend_->Now = 110;
  timeGetTime();
  host::RecordDialogAction(host::DialogAction::Click, 1, "");
  host::NoteIdle();
  host::RecordWindowMessage(WM_KEYDOWN, VK_LEFT, 1);
  ClockAt(111);  // tick 2
  host::NoteIdle();
  ClockAt(115);
  host::NoteIdle();
  host::RecordWindowMessage(WM_KEYDOWN, VK_RIGHT, 1);
  EXPECT_EQ(host::RecordedTick(), 3);
  host::StopRecording();
  EXPECT_EQ(CommandLines(ReadAll(path_)),
            (std::vector<std::string>{"1 clock 1700000000", "1 dialog click 1", "2 key LEFT",
                                      "3 key RIGHT", "3 clock 1700000000"}));
}

TEST_F(Recorder, EndsAtTheLastTickRunAndPausesForTheRunnersOwnActions) {
  ClockAt(0);
  for (DWORD ms = 5; ms <= 50; ms += 5) {
    ClockAt(ms);
    host::NoteIdle();
  }
  {
    host::RecordingPause pause;
    host::RecordDialogAction(host::DialogAction::Close, 0, "");
  }
  EXPECT_EQ(host::RecordedTick(), 10);
  host::StopRecording();
  EXPECT_EQ(CommandLines(ReadAll(path_)),
            (std::vector<std::string>{"1 clock 1700000000", "10 clock 1700000000"}));
}

}  // namespace
