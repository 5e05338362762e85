// A joystick steering the cannon in a real window under Xvfb: the program runs
// in a child of this test with the settings file choosing stick 1, and a
// virtual SDL stick plugged in while the game runs moves the cannon right.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/Zorvites.h"
#include "app/resource.h"
#include "host/backend.h"
#include "host/host.h"
#include "host/sdl/backend_sdl.h"
#include "host/window.h"

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

// The tick of the recording's last line with `command`, or 0 if it has none.
int LastTick(const std::string& recording, const std::string& command) {
  std::istringstream lines(ReadFile(recording));
  std::string line, word;
  int last = 0;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    int tick = 0;
    if (words >> tick >> word && word == command) last = tick;
  }
  return last;
}

// The player, on a thread of the program: plugs a stick in, pushes it right
// until the game's recording shows the moves, starts a game, holds the stick
// right until twenty ticks of the game have run with it pushed, then closes
// the window and unplugs the stick. Only thread-safe calls: posting to the
// queue, SDL's joystick functions and reading the game's log and recording.
// It waits for what the game shows, never for fixed times, so a slow machine
// only makes it slower, and it closes long before the aliens could end the
// game (a game lost would leave its high-score dialog open, which the close
// does not end). The stick is a plain one: a game controller would drive the
// cannon as keys instead. What it did goes to the log.
void Play(const std::string& log, const std::string& recording) {
  if (FindWindow(30.0).empty()) {
    std::fprintf(stderr, "player: no window among these:\n%s\n",
                 Capture("xdotool search --name . getwindowname %@ 2>&1").c_str());
    return;  // the parent's time limit ends the run
  }
  HWND window = host::MainWindow();
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 4, 0);
  SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  // Pushed right, with a small change each time so that every push is a move.
  int step = 0;
  auto push = [&] {
    SDL_JoystickSetVirtualAxis(stick, 0, ++step % 2 ? 32000 : 32767);
    WaitMs(50);
  };
  auto pushUntil = [&](auto seen) {
    auto until = Clock::now() + std::chrono::seconds(20);
    while (!seen() && Clock::now() < until) push();
    return seen();
  };
  if (!stick) {
    std::fprintf(stderr, "player: no virtual stick: %s\n", SDL_GetError());
  } else if (!WaitForText(log, "joystick 1 is", 20.0)) {
    std::fprintf(stderr, "player: the game did not take the stick\n");
  } else if (!pushUntil([&] { return LastTick(recording, "joymove") > 0; })) {
    std::fprintf(stderr, "player: the stick's moves never reached the game\n");
  } else {
    host::PostToQueue(window, WM_COMMAND, IDM_NEW, 0);
    int start = 0;
    pushUntil([&] {
      start = LastTick(recording, "menu");
      return start > 0 && LastTick(recording, "joymove") >= start + 20;
    });
    std::fprintf(stderr, "player: game started before tick %d, stick pushed right until %d\n",
                 start, LastTick(recording, "joymove"));
  }
  std::fprintf(stderr, "player: closing the window\n");
  host::PostToQueue(window, WM_CLOSE, 0, 0);
  if (stick) {
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
  }
}

// The child: the program's own start-up and WinMain with the player beside it;
// what the stick did is written to `result` for the parent to judge.
[[noreturn]] void RunGame(const std::string& dir, const std::string& result) {
  setpgid(0, 0);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string log = dir + "/game.log";
  if (!std::freopen(log.c_str(), "w", stderr)) _exit(126);
  setvbuf(stderr, nullptr, _IONBF, 0);  // _exit below flushes nothing
  HostOptions options;
  options.DataDir = ZORVITES_BUILD_DATA;
  options.ConfigDir = dir;
  options.NoMidi = true;
  options.Scale = 1;
  options.Record = dir + "/recording.txt";
  HostSetWindowBackend(host::MakeSdlBackend);
  if (HostStart(options) != 0) _exit(125);
  std::thread player(Play, log, options.Record);
  int exitCode = WinMain(InstanceFromResources(&AppResources), nullptr, "", SW_SHOWNORMAL);
  player.join();
  exitCode = HostFinish(exitCode);
  std::ofstream(result) << exitCode << " " << JoyCenter << " " << Game.Status << " " << KeyBuff[0]
                        << " " << KeyBuff[1] << " " << HeroStat.ShipX << "\n";
  _exit(0);
}

using JoystickWindow = WindowFixture;

TEST_F(JoystickWindow, PluggedInStickMovesTheCannon) {
  const std::string dir = dir_;
  std::ofstream(dir + "/Zorvites.ini") << "[Settings]\nJoyStick=JOY1\n";
  std::string result = dir + "/result.txt";

  pid_t child = fork();
  if (child == 0) RunGame(dir, result);
  ASSERT_GT(child, 0);
  int status = 0;
  if (!WaitForChild(child, 90, &status)) {
    ADD_FAILURE() << "the game did not end; its log:\n"
                  << ReadFile(dir + "/game.log") << "its recording:\n"
                  << ReadFile(dir + "/recording.txt");
  }

  int exitCode = -1, joyCenter = -1, mode = -1, right = -1, left = -1, shipX = -1;
  std::istringstream(ReadFile(result)) >> exitCode >> joyCenter >> mode >> right >> left >> shipX;
  std::string log = ReadFile(dir + "/game.log");
  EXPECT_EQ(exitCode, 0) << log;
  EXPECT_EQ(joyCenter, 32767) << "stick 1 captured from the settings file";
  EXPECT_EQ(mode, 0) << "a game is running";
  EXPECT_EQ(right, 1) << "the stick pushed right set the direction; " << log;
  EXPECT_EQ(left, 0);
  EXPECT_GT(shipX, 350) << "the cannon moved right from its start";
}

}  // namespace
