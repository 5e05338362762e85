// A whole game with a game controller alone, in a real window under Xvfb: a
// virtual SDL pad plugged in at the title starts a game with Start, pauses
// and resumes it with Start, lets the aliens end it, enters a name in
// New High Score with the d-pad, stores it with the south button, and leaves
// through the Game menu opened with Back. No key is pressed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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

// The buttons of SDL's mapping for a virtual controller of 15 buttons.
constexpr int kSouth = 0, kWest = 2, kBack = 4, kStart = 6;
constexpr int kUp = 11, kDown = 12, kLeft = 13, kRight = 14;

// How many lines of the recording say `what` (e.g. " menu 2").
int Lines(const std::string& recording, const std::string& what) {
  std::istringstream lines(ReadFile(recording));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) count += line.find(what) != std::string::npos;
  return count;
}

// The New High Score dialog's white name field, wider than anything white in the game.
bool NameFieldShown(const std::string& window, const std::string& shot) {
  Image image;
  if (!Screenshot(window, shot, &image)) return false;
  for (int y = 0; y < image.Height; ++y) {
    int run = 0;
    for (int x = 0; x < image.Width; ++x) {
      run = image.White(x, y) ? run + 1 : 0;
      if (run >= 180) return true;
    }
  }
  return false;
}

// Waits for `seen`, polling; false after `seconds`.
template <typename Seen>
bool WaitFor(Seen seen, double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (!seen()) {
    if (Clock::now() > until) return false;
    WaitMs(100);
  }
  return true;
}

// The player, on a thread of the program, with nothing but a pad. Each press
// is held long enough for the game's event pump and for a drawn frame (where
// ImGui reads the pad in a menu) to see it. What it did goes to the log; the
// parent judges the settings file and the exit.
void Play(const std::string& dir) {
  const std::string log = dir + "/game.log", recording = dir + "/recording.txt";
  std::string window = FindWindow(30.0);
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  auto press = [&](int button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
      WaitMs(120);
      SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
      WaitMs(120);
    }
  };
  auto fail = [&](const char* why) {
    std::fprintf(stderr, "player: %s\n", why);
    host::PostToQueue(host::MainWindow(), WM_CLOSE, 0, 0);
  };
  if (window.empty() || !pad) return fail("no window or no virtual pad");
  if (!WaitForText(log, "game controller 1 is", 20.0)) return fail("the pad was not taken");
  press(kStart);
  if (!WaitFor([&] { return Lines(recording, " menu 2") == 1; }, 10)) return fail("no new game");
  press(kStart);  // pause, and on again
  press(kStart);
  if (!WaitFor([&] { return Lines(recording, " menu 3") == 2; }, 10)) return fail("no pause");
  // No shot: the game may be over at any moment, and south would then press
  // OK in New High Score. The aliens end it in a few seconds.
  if (!WaitFor([&] { return NameFieldShown(window, dir + "/shot.ppm"); }, 90)) {
    return fail("no New High Score dialog");
  }
  // P (up 15 times from A), A, then D by way of a letter too many taken out.
  press(kUp, 16);
  press(kRight);
  press(kUp);
  press(kRight);
  press(kDown, 2);  // . after -, the row's last two
  press(kWest);
  press(kUp, 4);
  press(kLeft);
  press(kRight);
  press(kSouth);  // Enter: OK stores the name; High Scores follows
  if (!WaitForText(dir + "/Zorvites.ini", "High1=", 10)) return fail("no name stored");
  WaitMs(500);
  press(kSouth);  // its OK, which has the focus
  WaitMs(500);
  press(kBack);  // the Game menu from New down to Exit, past the separator
  press(kDown, 4);
  press(kSouth);
  if (!WaitFor([&] { return Lines(recording, " menu 1") == 1; }, 10)) return fail("no Exit");
  std::fprintf(stderr, "player: done\n");
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
}

// The child: the program's own start-up and WinMain with the player beside it.
[[noreturn]] void RunGame(const std::string& dir) {
  HostOptions options = ForkedGameOptions(dir);
  options.ConfigDir = dir;
  options.Speed = 200;  // a game the aliens end in a few seconds
  HostSetWindowBackend(host::MakeSdlBackend);
  if (HostStart(options) != 0) _exit(125);
  HostSetGameView(ReadGameView);
  std::thread player(Play, dir);
  int exitCode = WinMain(InstanceFromResources(&AppResources), nullptr, "", SW_SHOWNORMAL);
  player.join();
  _exit(HostFinish(exitCode));
}

using PadWindow = WindowFixture;

TEST_F(PadWindow, AWholeGameFromTheTitleToANamedHighScore) {
  pid_t child = fork();
  if (child == 0) RunGame(dir_);
  ASSERT_GT(child, 0);
  int status = 0;
  bool ended = WaitForChild(child, 150, &status);
  std::string log = ReadFile(dir_ + "/game.log");
  ASSERT_TRUE(ended) << "the game did not end; its log:\n" << log;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  EXPECT_NE(log.find("player: done"), std::string::npos) << log << "the recording:\n"
                                                         << ReadFile(dir_ + "/recording.txt");
  std::string ini = ReadFile(dir_ + "/Zorvites.ini");
  EXPECT_NE(ini.find(", PAD\n"), std::string::npos) << "the name at rank 1: " << ini;
  // The pad in the menu and the dialogs neither steered nor fired.
  std::string recorded = ReadFile(dir_ + "/recording.txt");
  EXPECT_EQ(recorded.find(" key "), std::string::npos) << recorded;
}

}  // namespace
