// The pause in the real window: no tick runs while a drop-down of the menu bar
// is held open or while the game is paused (by P, the Pause key, Game > Pause
// or a lost focus), the keys used in a menu never reach the game, and the
// paused note is drawn over the picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

// A "freeze" line of the events file: what froze the game ("off" once it goes
// on) and how many ticks had run then.
struct Freeze {
  std::string What;
  long Ticks = -1;
};

std::vector<Freeze> Freezes(const std::string& events) {
  std::vector<Freeze> found;
  std::istringstream lines(events);
  std::string line;
  while (std::getline(lines, line)) {
    size_t kind = line.find(" freeze ");
    size_t after = line.rfind(" after ");
    if (kind == std::string::npos || after == std::string::npos) continue;
    Freeze freeze;
    freeze.What = line.substr(kind + 8, after - kind - 8);
    freeze.Ticks = std::atol(line.c_str() + after + 7);
    found.push_back(freeze);
  }
  return found;
}

// The X id of the root window, which takes the focus from the game's.
std::string RootWindow() {
  std::string id = Capture("xwininfo -root | awk '/Window id/ {print $4}'");
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

class PauseWindow : public WindowFixture {
 protected:
  // Starts the game at `speed` with its events and recording in the test's
  // folder, the pointer over its picture, and waits for its window.
  void Open(const std::vector<std::string>& extra = {}) {
    events_ = dir_ + "/events.txt";
    record_ = dir_ + "/recording.txt";
    std::vector<std::string> args = {"--speed", "200",      "--events-out",
                                     events_,   "--record", record_};
    args.insert(args.end(), extra.begin(), extra.end());
    program_ = std::make_unique<Program>(Command(args), dir_ + "/run.log");
    window_ = FindWindow(15);
    ASSERT_NE(window_, "") << program_->Describe();
    Xdo("windowfocus --sync " + window_);
    Xdo("mousemove --window " + window_ + " 250 300");
    ASSERT_TRUE(WaitForText(events_, " screensaver off", 10)) << ReadFile(events_);
  }

  static void Xdo(const std::string& command) {
    ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0) << command;
  }

  // True once a screenshot shows the paused note: a wide band of the notes' box
  // colour, which no picture of the game has, low on the picture where the
  // lasting notes sit; false after a while.
  bool PausedNoteShown() {
    auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
      Image shot;
      if (Screenshot(window_, dir_ + "/paused.ppm", &shot) && NoteBandBelowMiddle(shot))
        return true;
      WaitMs(100);
    }
    return false;
  }

  static bool NoteBandBelowMiddle(const Image& shot) {
    for (int y = shot.Height / 2; y < shot.Height; ++y) {
      int run = 0;
      for (int x = 0; x < shot.Width; ++x) {
        run = shot.Color(x, y) == 0x202048 ? run + 1 : 0;
        if (run >= 60) return true;
      }
    }
    return false;
  }

  // The freeze lines once there are `count` of them; fails after a while.
  std::vector<Freeze> FreezesOnce(size_t count) {
    auto until = Clock::now() + std::chrono::seconds(10);
    std::vector<Freeze> found = Freezes(ReadFile(events_));
    while (found.size() < count && Clock::now() < until) {
      WaitMs(50);
      found = Freezes(ReadFile(events_));
    }
    EXPECT_GE(found.size(), count) << ReadFile(events_);
    return found;
  }

  // The freeze lines once the last says `what`; fails after a while.
  std::vector<Freeze> LastFreezeOnce(const std::string& what) {
    auto until = Clock::now() + std::chrono::seconds(10);
    std::vector<Freeze> found = Freezes(ReadFile(events_));
    while ((found.empty() || found.back().What != what) && Clock::now() < until) {
      WaitMs(50);
      found = Freezes(ReadFile(events_));
    }
    EXPECT_TRUE(!found.empty() && found.back().What == what) << ReadFile(events_);
    if (found.empty()) found.push_back(Freeze{});
    return found;
  }

  // Pauses and goes on with P until a tick has run since `ticks`: the game
  // goes on. Both freeze lines of each try stay in the file.
  void ExpectTicksAfter(long ticks) {
    for (int tries = 0; tries < 20; ++tries) {
      size_t seen = Freezes(ReadFile(events_)).size();
      Xdo("key p");
      std::vector<Freeze> found = FreezesOnce(seen + 1);
      Xdo("key p");
      FreezesOnce(seen + 2);
      if (found.size() > seen && found[seen].Ticks > ticks) return;
      WaitMs(100);
    }
    ADD_FAILURE() << "the game did not go on: " << ReadFile(events_);
  }

  std::string events_;  // the run's events file
  std::string record_;  // its recording
  std::unique_ptr<Program> program_;
  std::string window_;
};

// Opened with the mouse or Alt + its letter, held open for a while, walked
// with the arrow keys and closed with Escape: not one tick runs meanwhile.
TEST_F(PauseWindow, NoTickRunsWhileAMenuIsHeldOpen) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const char* opens[] = {"key alt+g", "key alt+o", "click 1"};
  size_t seen = 0;
  for (const char* open : opens) {
    if (std::string(open) == "click 1") Xdo("mousemove --window " + window_ + " 20 8");
    Xdo(open);
    std::vector<Freeze> found = FreezesOnce(seen + 1);
    ASSERT_GT(found.size(), seen);
    EXPECT_EQ(found[seen].What, "menu") << open;
    auto heldFrom = Clock::now();
    WaitMs(1500);
    Xdo("key Down");
    WaitMs(300);
    Xdo("key Down");
    WaitMs(300);
    Xdo("key Escape");
    found = FreezesOnce(seen + 2);
    double held = std::chrono::duration<double>(Clock::now() - heldFrom).count();
    ASSERT_GT(found.size(), seen + 1);
    EXPECT_EQ(found[seen + 1].What, "off") << open;
    EXPECT_EQ(found[seen + 1].Ticks, found[seen].Ticks)
        << open << ": ticks ran while the menu was held open " << held << " s";
    std::fprintf(stderr, "%s: %ld ticks in %.1f s with the menu open\n", open,
                 found[seen + 1].Ticks - found[seen].Ticks, held);
    if (std::string(open) == "click 1") Xdo("mousemove --window " + window_ + " 250 300");
    ASSERT_NO_FATAL_FAILURE(ExpectTicksAfter(found[seen + 1].Ticks));
    seen = Freezes(ReadFile(events_)).size();
  }
  EXPECT_TRUE(program_->Running()) << program_->Describe();
  std::string recording = ReadFile(record_);
  EXPECT_EQ(recording.find(" key"), std::string::npos) << "a menu's key reached the game\n"
                                                       << recording;
}

// Each way to pause holds the game, with the paused note over the picture,
// until the player goes on; coming back to the window does not go on by itself.
TEST_F(PauseWindow, PausedByKeyMenuOrLostFocusUntilThePlayerGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    const char* Name;
    std::function<void()> Pause;
    const char* GoOn;
  };
  const std::string root = RootWindow();
  const Case cases[] = {
      {"P", [] { Xdo("key p"); }, "key p"},
      {"Pause", [] { Xdo("key Pause"); }, "key Pause"},
      {"Game > Pause", [] { Xdo("key --delay 200 alt+g p"); }, "key --delay 200 alt+g p"},
      {"lost focus",
       [&] {
         Xdo("windowfocus " + root);
         ASSERT_TRUE(WaitForText(events_, " screensaver on", 10));
         Xdo("windowfocus --sync " + window_);
         WaitMs(500);
       },
       "key p"},
  };
  for (const Case& c : cases) {
    size_t seen = Freezes(ReadFile(events_)).size();
    c.Pause();
    // A menu on the way freezes the game first; the player's pause then holds alone.
    std::vector<Freeze> found = LastFreezeOnce("player");
    ASSERT_GT(found.size(), seen) << c.Name;
    long pausedAt = found[seen].Ticks;
    EXPECT_TRUE(PausedNoteShown()) << c.Name << ": no paused note";
    EXPECT_EQ(Freezes(ReadFile(events_)).back().What, "player") << c.Name << ": went on by itself\n"
                                                                << ReadFile(events_);
    Xdo(c.GoOn);
    found = LastFreezeOnce("off");
    EXPECT_EQ(found.back().Ticks, pausedAt) << c.Name << ": ticks ran while paused";
    ASSERT_NO_FATAL_FAILURE(ExpectTicksAfter(found.back().Ticks));
  }
  std::string events = ReadFile(events_);
  EXPECT_NE(events.find(" pause asked"), std::string::npos) << events;
  EXPECT_TRUE(program_->Running()) << program_->Describe();
}

// With the choice off, a lost focus pauses nothing.
TEST_F(PauseWindow, ALostFocusPausesNothingWithTheChoiceOff) {
  std::ofstream(dir_ + "/Zorvites.ini") << "[Game]\nPauseWhenInactive=0\n";
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string root = RootWindow();
  Xdo("windowfocus " + root);
  ASSERT_TRUE(WaitForText(events_, " screensaver on", 10)) << ReadFile(events_);
  WaitMs(300);
  EXPECT_TRUE(Freezes(ReadFile(events_)).empty()) << ReadFile(events_);
}

}  // namespace
