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
#include "host/window.h"

#include "window_run.h"

namespace {

using namespace window_run;

// The player, on a thread of the program: plugs a stick in, starts a game,
// pushes the stick right, unplugs it and closes the window. Only thread-safe
// calls: posting to the queue, SDL's joystick functions and reading the game's
// log. It waits for what it can see rather than for fixed times, so that a
// slow machine only makes it slower, and it starts the game only when the
// stick is in, so that the game is still on when the window closes (a game
// lost before that would leave its high-score dialog open). What it did goes
// to the log.
void Play(const std::string& log) {
  if (FindWindow(30.0).empty()) {
    std::fprintf(stderr, "player: no window among these:\n%s\n",
                 Capture("xdotool search --name . getwindowname %@ 2>&1").c_str());
    return;  // the parent's time limit ends the run
  }
  HWND window = host::MainWindow();
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
  SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!stick) {
    std::fprintf(stderr, "player: no virtual stick: %s\n", SDL_GetError());
  } else if (!WaitForText(log, "joystick 1 is", 20.0)) {
    std::fprintf(stderr, "player: the game did not take the stick\n");
  } else {
    host::PostToQueue(window, WM_COMMAND, IDM_NEW, 0);
    // Held right, with small changes so that every step is a move, then left
    // alone for a second: ticks run only while no message waits, so a game
    // that stalled would take every move and a close right behind them back
    // to back, with no tick between to move the cannon.
    for (int step = 0; step < 30; ++step) {
      SDL_JoystickSetVirtualAxis(stick, 0, step % 2 ? 32000 : 32767);
      WaitMs(100);
    }
    WaitMs(1000);
    std::fprintf(stderr, "player: stick pushed right\n");
  }
  if (stick) {
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
  }
  std::fprintf(stderr, "player: closing the window\n");
  host::PostToQueue(window, WM_CLOSE, 0, 0);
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
  if (HostStart(options) != 0) _exit(125);
  std::thread player(Play, log);
  int exitCode = WinMain(InstanceFromResources(&AppResources), nullptr, "", SW_SHOWNORMAL);
  player.join();
  exitCode = HostFinish(exitCode);
  std::ofstream(result) << exitCode << " " << JoyCenter << " " << Game.Status << " "
                        << KeyBuff[0] << " " << KeyBuff[1] << " " << HeroStat.ShipX << "\n";
  _exit(0);
}

TEST(JoystickWindow, PluggedInStickMovesTheCannon) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  char pattern[] = "/tmp/zorvites-joystick-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  std::ofstream(dir + "/Zorvites.ini") << "[Settings]\nJoyStick=JOY1\n";
  std::string result = dir + "/result.txt";

  pid_t child = fork();
  if (child == 0) RunGame(dir, result);
  ASSERT_GT(child, 0);
  int status = 0;
  auto until = Clock::now() + std::chrono::seconds(90);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > until) {
      kill(-child, SIGKILL);
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "the game did not end; its log:\n" << ReadFile(dir + "/game.log");
      break;
    }
    WaitMs(50);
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
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
