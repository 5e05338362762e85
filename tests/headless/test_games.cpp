// Whole games played from scripts in tests/headless/games/: each run's state and
// events must equal the expected files beside its script, and the facts that
// make the game what it is are checked on their own. Set
// ZORVITES_REFRESH_EXPECTED=1 to store the outputs of now as the expected files,
// on purpose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "headless_run.h"

namespace {

namespace fs = std::filesystem;
using headless::ScriptedRun;

fs::path GamesDir() { return fs::path(ZORVITES_TEST_DIR) / "headless" / "games"; }

bool Refreshing() {
  const char* refresh = std::getenv("ZORVITES_REFRESH_EXPECTED");
  return refresh && std::string(refresh) == "1";
}

// Plays games/NAME.script and compares its outputs with NAME.state.json and
// NAME.events (or stores them when refreshing).
class Game : public ::testing::Test {
 protected:
  void Play(const std::string& name) {
    run_.Start(headless::ReadFile(GamesDir() / (name + ".script")));
    ASSERT_EQ(run_.Program.ExitStatus, 0) << run_.Program.Stderr;
    ASSERT_FALSE(run_.State.is_discarded());
    fs::path state = GamesDir() / (name + ".state.json");
    fs::path events = GamesDir() / (name + ".events");
    if (Refreshing()) {
      headless::WriteFile(state, run_.State.dump(1) + "\n");
      headless::WriteFile(events, headless::ReadFile(run_.EventsPath()));
      return;
    }
    auto expected = nlohmann::json::parse(headless::ReadFile(state), nullptr, false);
    EXPECT_EQ(run_.State, expected) << "state differs from " << state;
    EXPECT_EQ(headless::ReadFile(run_.EventsPath()), headless::ReadFile(events))
        << "events differ from " << events;
  }

  // The sequencer's commands of one tick, in order.
  std::vector<std::string> MusicAt(int tick) const {
    std::vector<std::string> found;
    std::string prefix = std::to_string(tick) + " mci ";
    for (const std::string& line : run_.Events)
      if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    return found;
  }

  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& line : run_.Events)
      if (line.substr(line.find(' ') + 1) == event) ++n;
    return n;
  }

  const nlohmann::json& State() const { return run_.State; }

  ScriptedRun run_;
};

typedef std::vector<std::string> Lines;

TEST_F(Game, LevelClearedByShots) {
  Play("clear_level");
  EXPECT_EQ(State()["Game"]["Level"], 2);
  EXPECT_EQ(State()["Game"]["Lives"], 3);
  EXPECT_EQ(State()["Aliens"]["NumAliens"], 18);
  EXPECT_EQ(Count("sound Pop.Wav"), 18);
  // Six aliens of each row, 6 x (30 + 20 + 10), and the bonus ship shot down on
  // the way at tick 529.
  EXPECT_EQ(State()["Game"]["Score"], 360 + 250);
  EXPECT_EQ(Count("mci open MUSIC\\FifthSym.Mid"), 2);  // level 1, then level 2
}

TEST_F(Game, CannonLostAndLevelRestarted) {
  Play("lose_cannon");
  EXPECT_EQ(State()["Game"]["Lives"], 2);
  EXPECT_EQ(State()["Game"]["Level"], 1);
  EXPECT_EQ(State()["Game"]["Status"], 0);
  EXPECT_EQ(State()["HeroStat"]["Hit"], false);
  EXPECT_EQ(State()["Aliens"]["NumAliens"], 18);
  // Hit at tick 647; the level tune starts again five ticks later.
  EXPECT_EQ(MusicAt(652), (Lines{"stop", "close", "open MUSIC\\FifthSym.Mid", "play"}));
}

TEST_F(Game, LastCannonLostEndsInTheTitleView) {
  Play("game_over");
  EXPECT_EQ(State()["Game"]["Status"], 2);
  EXPECT_EQ(State()["Game"]["Lives"], -1);
  EXPECT_EQ(State()["Music"]["Current"], 2);
  EXPECT_EQ(MusicAt(839), (Lines{"stop", "close", "open MUSIC\\Ending.Mid", "play"}));
  EXPECT_EQ(Count("mci open MUSIC\\FifthSym.Mid"), 4);  // the game and three restarts
}

TEST_F(Game, FormationLandsIntoInvasion) {
  Play("invasion");
  EXPECT_EQ(State()["Game"]["Status"], 1);
  EXPECT_EQ(State()["Game"]["Lives"], 3);
  EXPECT_EQ(State()["Music"]["Current"], 1);
  EXPECT_EQ(Count("mci open MUSIC\\AlienRay.Mid"), 1);
  // The formation marches on below the landing height.
  EXPECT_GE(State()["Aliens"]["ArrayY"].get<int>() + State()["Aliens"]["HeightOffset"].get<int>(),
            300);
}

}  // namespace
