// The scripted backend on its own: the virtual clock, posting a tick's
// commands, its joysticks and MIDI switch, the event lines and the state file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "fixtures/temp_file.h"
#include "host/backend.h"
#include "host/headless/backend_headless.h"
#include "host/mmsystem.h"
#include "host/outputs/state_file.h"
#include "host/profile.h"
#include "host/window.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class HeadlessBackend : public ::testing::Test {
 protected:
  void Start(const std::string& script, HostOptions options = HostOptions()) {
    scriptPath_ = TempFileName("headless_backend_script.txt");
    std::ofstream(scriptPath_) << script;
    options.Headless = true;
    options.ScriptFile = scriptPath_;
    auto backend = host::MakeHeadlessBackend(options);
    ASSERT_NE(backend, nullptr);
    host::SetActiveBackend(std::move(backend));
  }
  void TearDown() override {
    host::SetActiveBackend(nullptr);
    std::remove(scriptPath_.c_str());
  }
  // Takes the waiting messages as the main loop would, without dispatching them.
  std::vector<MSG> TakeMessages() {
    std::vector<MSG> taken;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      taken.push_back(msg);
      if (msg.message == WM_QUIT) break;
    }
    return taken;
  }
  // The idle step after a tick has run.
  void TickDone() { HostIdleUntil(timeGetTime() + 5); }

  std::string scriptPath_;
};

TEST_F(HeadlessBackend, ClockMovesFiveMsPerIdleStep) {
  Start("", [] {
    HostOptions o;
    o.Ticks = 400;
    return o;
  }());
  EXPECT_EQ(timeGetTime(), 0u);
  EXPECT_EQ(HostTime(nullptr), 1000000000);
  TakeMessages();  // the empty queue moves the clock to tick 1
  EXPECT_EQ(timeGetTime(), 5u);
  TakeMessages();  // tick 1 has not run yet: the clock stays
  EXPECT_EQ(timeGetTime(), 5u);
  for (int tick = 2; tick <= 200; ++tick) {
    TickDone();
    TakeMessages();
  }
  EXPECT_EQ(timeGetTime(), 1000u);
  int64_t seconds = 0;
  EXPECT_EQ(HostTime(&seconds), 1000000001);
  EXPECT_EQ(seconds, 1000000001);
}

TEST_F(HeadlessBackend, TickCommandsArePostedWhenTheirTickBegins) {
  Start("1 menu 2\n1 key SPACE\n3 paint\n");
  auto first = TakeMessages();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].message, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(first[0].wParam, 2u);
  EXPECT_EQ(first[1].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(first[1].wParam, static_cast<WPARAM>(VK_SPACE));
  TickDone();
  EXPECT_TRUE(TakeMessages().empty());  // tick 2 has no commands
  EXPECT_EQ(timeGetTime(), 10u);
  TickDone();
  auto third = TakeMessages();
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0].message, static_cast<UINT>(WM_PAINT));
  TickDone();
  // After the last scripted tick the run ends with a quit.
  auto last = TakeMessages();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(last[0].wParam, 0u);
}

TEST_F(HeadlessBackend, JoysticksAnswerUpToTheirCount) {
  HostOptions options;
  options.Joysticks = 1;
  Start("1 joymove 1 60000\n", options);
  EXPECT_EQ(joyGetNumDevs(), 1u);
  JOYCAPSA caps;
  EXPECT_EQ(joyGetDevCapsA(0, &caps, sizeof caps), static_cast<UINT>(JOYERR_NOERROR));
  EXPECT_EQ(caps.wXmax, 65535u);
  EXPECT_NE(joyGetDevCapsA(1, &caps, sizeof caps), static_cast<UINT>(JOYERR_NOERROR));
  JOYINFO info;
  EXPECT_EQ(joyGetPos(0, &info), static_cast<UINT>(JOYERR_NOERROR));
  EXPECT_EQ(info.wXpos, 32767u);
  EXPECT_NE(joyGetPos(1, &info), static_cast<UINT>(JOYERR_NOERROR));

  auto moved = TakeMessages();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].message, static_cast<UINT>(MM_JOY1MOVE));
  EXPECT_EQ(LOWORD(moved[0].lParam), 60000);
  EXPECT_EQ(joyGetPos(0, &info), static_cast<UINT>(JOYERR_NOERROR));
  EXPECT_EQ(info.wXpos, 60000u);
}

TEST_F(HeadlessBackend, MidiFollowsTheSwitch) {
  Start("");
  EXPECT_TRUE(host::ActiveBackend().MidiAvailable());
  HostOptions options;
  options.NoMidi = true;
  Start("", options);
  EXPECT_FALSE(host::ActiveBackend().MidiAvailable());
}

TEST_F(HeadlessBackend, EventsAreStampedWithTheirTick) {
  HostOptions options;
  options.Joysticks = 2;
  options.EventsOut = TempFileName("headless_backend_events.txt");
  Start("2 paint\n", options);
  int window = 0;
  MessageBoxA(nullptr, "Cannot open Ship.3-d", "Error", MB_OK);
  TakeMessages();  // tick 1
  joySetCapture(&window, 1, 0, TRUE);
  joySetCapture(&window, 2, 0, TRUE);  // no such stick: nothing captured
  TickDone();
  TakeMessages();  // tick 2
  sndPlaySoundA("MUSIC\\none.wav", SND_ASYNC);
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  WinExec("joy.cpl", SW_SHOWNORMAL);  // finds no program, so says so
  setenv("PATH", path.c_str(), 1);
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, SPIF_UPDATEINIFILE);
  HostRecordEvent("mci", "play");
  const std::string lines =
      "0 msgbox Error | Cannot open Ship.3-d\n"
      "1 joycapture 1\n"
      "2 sound MUSIC\\none.wav\n"
      "2 launch joy.cpl\n"
      "2 msgbox Zorvites | No joystick test program was found.\\nLooked for on the PATH:"
      "\\nkcmshell6, kcmshell5, systemsettings, jstest-gtk,\\nantimicrox.\n"
      "2 screensaver off\n"
      "2 mci play\n";
  EXPECT_EQ(ReadAll(options.EventsOut), lines) << "each line is in the file as it happens";
  EXPECT_EQ(host::ActiveBackend().Finish(0), 0);
  EXPECT_EQ(ReadAll(options.EventsOut), lines);
  std::remove(options.EventsOut.c_str());
}

void WriteMembers(HostStateMembers& state) {
  state.Add("A", "{\"x\": 1, \"y\": [1, 2]}");
  state.Add("Names", "[\"a, b\", \"{\\\"q\\\"\"]");
  state.Add("B", "3");
}

TEST_F(HeadlessBackend, StateFileHasOneMemberPerLineAndTheTick) {
  host::StateDocument document;
  WriteMembers(document);
  EXPECT_EQ(document.Text(7),
            "{\n"
            "  \"A\": {\"x\": 1, \"y\": [1, 2]},\n"
            "  \"Names\": [\"a, b\", \"{\\\"q\\\"\"],\n"
            "  \"B\": 3,\n"
            "  \"Tick\": 7\n"
            "}\n");
  EXPECT_EQ(host::StateDocument().Text(0), "{\n  \"Tick\": 0\n}\n");

  HostOptions options;
  options.StateOut = TempFileName("headless_backend_state.json");
  options.Ticks = 0;
  Start("", options);
  HostSetStateWriter(WriteMembers);
  EXPECT_EQ(host::ActiveBackend().Finish(0), 0);
  HostSetStateWriter(nullptr);
  auto state = nlohmann::json::parse(ReadAll(options.StateOut));
  EXPECT_EQ(state["Names"][0], "a, b");
  EXPECT_EQ(state["Tick"], 0);
  std::remove(options.StateOut.c_str());
}

}  // namespace
