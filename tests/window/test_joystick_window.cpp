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

// The player, on a thread of the program: starts a game, plugs a stick in,
// pushes it right, unplugs it and closes the window. Only thread-safe calls:
// posting to the queue and SDL's joystick functions.
void Play() {
  if (FindWindow(20.0).empty()) return;  // the parent's time limit ends the run
  HWND window = host::MainWindow();
  host::PostToQueue(window, WM_COMMAND, IDM_NEW, 0);
  WaitMs(300);
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
  SDL_Joystick* stick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (stick) {
    WaitMs(300);
    SDL_JoystickSetVirtualAxis(stick, 0, 32767);
    WaitMs(700);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    WaitMs(100);
  } else {
    std::fprintf(stderr, "no virtual stick: %s\n", SDL_GetError());
  }
  host::PostToQueue(window, WM_CLOSE, 0, 0);
}

// The child: the program's own start-up and WinMain with the player beside it;
// what the stick did is written to `result` for the parent to judge.
[[noreturn]] void RunGame(const std::string& dir, const std::string& result) {
  setpgid(0, 0);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!std::freopen((dir + "/game.log").c_str(), "w", stderr)) _exit(126);
  HostOptions options;
  options.DataDir = ZORVITES_BUILD_DATA;
  options.ConfigDir = dir;
  options.NoMidi = true;
  options.Scale = 1;
  if (HostStart(options) != 0) _exit(125);
  std::thread player(Play);
  int exitCode = WinMain(InstanceFromResources(&AppResources), nullptr, "", SW_SHOWNORMAL);
  player.join();
  exitCode = HostFinish(exitCode);
  std::ofstream(result) << exitCode << " " << JoyCenter << " " << Game.Status << " "
                        << KeyBuff[0] << " " << KeyBuff[1] << " " << HeroStat.ShipX << "\n";
  _exit(0);
}

TEST(JoystickWindow, PluggedInStickMovesTheCannon) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Known to fail now and then (about one run in three under the sanitizers: the
  // game either ends at once or never sees the window); it runs on request
  // until that race between the player thread and the window is found.
  const char* wanted = std::getenv("ZORVITES_JOYSTICK_WINDOW_TEST");
  if (!wanted || std::string(wanted) != "1")
    GTEST_SKIP() << "flaky; set ZORVITES_JOYSTICK_WINDOW_TEST=1 to run it";
  char pattern[] = "/tmp/zorvites-joystick-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  std::ofstream(dir + "/Zorvites.ini") << "[Settings]\nJoyStick=JOY1\n";
  std::string result = dir + "/result.txt";

  pid_t child = fork();
  if (child == 0) RunGame(dir, result);
  ASSERT_GT(child, 0);
  int status = 0;
  auto until = Clock::now() + std::chrono::seconds(60);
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
