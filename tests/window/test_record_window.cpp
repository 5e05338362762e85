// A game recorded in the real window under Xvfb and replayed headless: the
// program runs in a child of this test with a player beside it that starts a
// game, steers, fires, shows the high scores and closes them with Enter, then
// closes the window; the replay of the recording must end in the same state.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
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

void PostKey(HWND window, UINT key) {
  host::PostToQueue(window, WM_KEYDOWN, key, 1);
  host::PostToQueue(window, WM_KEYUP, key, LPARAM(0xC0000001u));
}

// A key pressed and let go on the keyboard, as SDL delivers it.
void PressKey(SDL_Scancode scancode, SDL_Keycode sym) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

// Enter, as the open dialog gets it.
void PressEnter() { PressKey(SDL_SCANCODE_RETURN, SDLK_RETURN); }

// True once the recording shows `text` after the first `after` (from the start
// when `after` is empty). While it does not, a lost game may be holding the
// player's input behind its New High Score dialog and the High Scores one that
// follows (whether a game is lost this soon depends on the clock the aliens'
// aim is seeded from), so after a second Enter is pressed every 300 ms, which
// closes either; in play the game takes no notice of it. False after `seconds`.
bool WaitForRecorded(const std::string& recording, const std::string& text, double seconds,
                     const std::string& after = "") {
  auto shown = [&] {
    std::string lines = ReadFile(recording);
    size_t from = after.empty() ? 0 : lines.find(after);
    return from != std::string::npos && lines.find(text, from) != std::string::npos;
  };
  auto start = Clock::now();
  while (!shown()) {
    if (Clock::now() - start > std::chrono::duration<double>(seconds)) return false;
    WaitMs(300);
    if (Clock::now() - start > std::chrono::seconds(1)) PressEnter();
  }
  return true;
}

// The player, on a thread of the program. Each step waits until the recording
// shows that the game has taken the one before; the pauses between them only
// give the game time to play. What it did goes to the log.
void Play(const std::string& recording, bool pauses) {
  if (FindWindow(30.0).empty()) {
    std::fprintf(stderr, "player: no window\n");
    return;  // the parent's time limit ends the run
  }
  HWND window = host::MainWindow();
  host::PostToQueue(window, WM_COMMAND, IDM_NEW, 0);
  if (!WaitForRecorded(recording, " menu 2\n", 20.0)) std::fprintf(stderr, "player: no new game\n");
  host::PostToQueue(window, WM_KEYDOWN, VK_RIGHT, 1);
  WaitMs(400);
  PostKey(window, VK_SPACE);
  WaitMs(300);
  host::PostToQueue(window, WM_KEYDOWN, VK_LEFT, 1);
  WaitMs(300);
  if (pauses) {
    // Paused and going on by Game > Pause and by P, a while each.
    host::PostToQueue(window, WM_COMMAND, IDM_PAUSE, 0);
    if (!WaitForRecorded(recording, " menu 3\n", 20.0)) std::fprintf(stderr, "player: no pause\n");
    WaitMs(400);
    host::PostToQueue(window, WM_COMMAND, IDM_PAUSE, 0);
    WaitMs(300);
    PressKey(SDL_SCANCODE_P, SDLK_p);
    WaitMs(400);
    PressKey(SDL_SCANCODE_P, SDLK_p);
    WaitMs(300);
  }
  PostKey(window, VK_CONTROL);
  if (!WaitForRecorded(recording, " keyup CONTROL\n", 20.0)) {
    std::fprintf(stderr, "player: no fire\n");
  }
  WaitMs(300);
  // Enter closes the High Scores dialog; it is pressed until the dialog has
  // taken it, as the dialog may still be opening.
  host::PostToQueue(window, WM_COMMAND, IDM_HIGHSCORES, 0);
  if (!WaitForRecorded(recording, " dialog click 1\n", 20.0, " menu 4\n")) {
    std::fprintf(stderr, "player: no dialog\n");
  }
  WaitMs(300);
  std::fprintf(stderr, "player: closing the window\n");
  host::PostToQueue(window, WM_CLOSE, 0, 0);
  if (!WaitForRecorded(recording, " close\n", 20.0)) std::fprintf(stderr, "player: no close\n");
}

// The child: the program's own start-up and WinMain at `speed`, recording,
// with the player beside it.
[[noreturn]] void RunGame(const std::string& dir, int speed, bool pauses) {
  HostOptions options = ForkedGameOptions(dir);
  options.StateOut = dir + "/window.json";
  options.Speed = speed;
  HostSetWindowBackend(host::MakeSdlBackend);
  if (HostStart(options) != 0) _exit(125);
  HostSetStateWriter(WriteGameState);
  std::thread player(Play, options.Record, pauses);
  int exitCode = WinMain(InstanceFromResources(&AppResources), nullptr, "", SW_SHOWNORMAL);
  player.join();
  _exit(HostFinish(exitCode));
}

class RecordWindow : public WindowFixture {
 protected:
  // Records a game played in the window at `speed`, paused on the way when
  // `pauses`, and replays it headless at the scripted runner's speed.
  void RecordAndReplay(int speed, bool pauses = false);
};

void RecordWindow::RecordAndReplay(int speed, bool pauses) {
  const std::string dir = dir_;
  const std::string ini = "[Settings]\nJoyStick=NONE\n";
  for (const char* config : {"/config", "/replay"}) {
    std::error_code error;
    std::filesystem::create_directories(dir + config, error);
    ASSERT_FALSE(error) << dir << config << ": " << error.message();
    std::ofstream(dir + config + "/Zorvites.ini") << ini;
  }

  pid_t child = fork();
  if (child == 0) RunGame(dir, speed, pauses);
  ASSERT_GT(child, 0);
  int status = 0;
  if (!WaitForChild(child, 120, &status)) {
    FAIL() << "the game did not end; its log:\n"
           << ReadFile(dir + "/game.log") << "its recording:\n"
           << ReadFile(dir + "/recording.txt");
  }
  std::string log = ReadFile(dir + "/game.log");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  std::string recording = ReadFile(dir + "/recording.txt");
  for (const char* line : {" menu 2\n", " key RIGHT\n", " key SPACE\n", " key LEFT\n",
                           " key CONTROL\n", " menu 4\n", " dialog click 1\n", " close\n"}) {
    EXPECT_NE(recording.find(line), std::string::npos) << line << " in\n" << recording << log;
  }
  if (pauses) {
    size_t first = recording.find(" menu 3\n");
    EXPECT_NE(recording.find(" menu 3\n", first + 1), std::string::npos) << recording;
    EXPECT_EQ(recording.find(" key P"), std::string::npos) << "P is the window's own\n"
                                                           << recording;
  }

  std::string replay = "'" + std::string(ZORVITES_EXE) + "' --headless --script '" + dir +
                       "/recording.txt' --no-midi --joysticks 0 --data-dir '" +
                       ZORVITES_BUILD_DATA + "' --config-dir '" + dir + "/replay' --state-out '" +
                       dir + "/replay.json' 2>'" + dir + "/replay.log'";
  ASSERT_EQ(std::system(replay.c_str()), 0) << ReadFile(dir + "/replay.log");
  std::string recorded = ReadFile(dir + "/window.json");
  ASSERT_NE(recorded.find("\"Tick\""), std::string::npos) << log;
  EXPECT_EQ(ReadFile(dir + "/replay.json"), recorded) << "recording:\n" << recording;
  EXPECT_EQ(ReadFile(dir + "/replay/Zorvites.ini"), ReadFile(dir + "/config/Zorvites.ini"));
}

TEST_F(RecordWindow, RecordedGameReplaysHeadlessToTheSameState) { RecordAndReplay(200); }

// At 50 ticks per second the loop also wakes between ticks for input; the
// recording still gives every input the tick it came before.
TEST_F(RecordWindow, GameRecordedAtASlowerSpeedReplaysToTheSameState) { RecordAndReplay(50); }

// Paused on the way (the game's clock stood still, a key waited): the replay,
// which has no pause, ends in the same state.
TEST_F(RecordWindow, GameRecordedWithPausesReplaysToTheSameState) { RecordAndReplay(50, true); }

}  // namespace
