// Recorded games on the scripted runner: a run recording itself replays to the
// same state and the same effects (dialogs opened inside a tick, the sequencer's
// notifications with music on), and the `clock` command reaches the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "headless_run.h"

namespace {

namespace fs = std::filesystem;
using headless::ReadFile;
using headless::ScriptedRun;

fs::path GamesDir() { return fs::path(ZORVITES_TEST_DIR) / "headless" / "games"; }

// Runs `script` recording itself, then replays the recording with the same
// options (or `replayOptions` when given); both must end in the same state and
// with the same effects.
void ExpectReplayMatches(const std::string& script, const std::vector<std::string>& options,
                         const std::string& what,
                         const std::optional<std::vector<std::string>>& replayOptions = {}) {
  ScriptedRun recorded;
  std::vector<std::string> recording = options;
  recording.insert(recording.end(), {"--record", "recording.txt"});
  recorded.Start(script, recording);
  ASSERT_EQ(recorded.Program.ExitStatus, 0) << what << ": " << recorded.Program.Stderr;
  std::string record = ReadFile(recorded.Dir.Path() / "recording.txt");
  ASSERT_NE(record.find(" clock "), std::string::npos) << what << ":\n" << record;

  ScriptedRun replay;
  replay.Start(record, replayOptions.value_or(options));
  ASSERT_EQ(replay.Program.ExitStatus, 0) << what << ": " << replay.Program.Stderr;
  EXPECT_EQ(ReadFile(replay.StatePath()), ReadFile(recorded.StatePath())) << what;
  EXPECT_EQ(ReadFile(replay.EventsPath()), ReadFile(recorded.EventsPath())) << what;
}

TEST(Recording, ScriptedGamesReplayToTheSameEnd) {
  // game_over opens the new-high-score dialog inside a tick and ends it by the
  // runner's own rule; clear_level shoots and steers.
  for (const char* name : {"game_over", "clear_level"}) {
    std::string script = ReadFile(GamesDir() / (std::string(name) + ".script"));
    ExpectReplayMatches(script, {"--no-midi"}, name);
  }
}

TEST(Recording, DialogActionsAndMenusReplay) {
  // A name typed into the new-high-score dialog, the high scores shown and
  // closed, a story panel opened and closed, and the game left by the menu.
  // As games/game_over.script, lost at tick 838, and then the dialogs and menus.
  std::string script =
      "1 menu 2\n839 dialog set 109 Replayed\n839 dialog click 1\n"
      "900 menu 4\n900 dialog close\n950 menu 5\n1000 menu 5\n1010 key 13\n"
      "1020 menu 1\n";
  ExpectReplayMatches(script, {"--no-midi"}, "dialogs");
}

TEST(Recording, TuneEndsReplayAtTheirTicksWithMusicOn) {
  // The title tune plays to its end and starts again; the replay takes the
  // notification from the recording alone.
  ScriptedRun probe;
  probe.Start("1 menu 2\n", {"--ticks", "13000"});
  ASSERT_EQ(probe.Program.ExitStatus, 0) << probe.Program.Stderr;
  ASSERT_GT(probe.EventsOf("mci").size(), 4u) << "the tune did not start again within 65 s";
  ExpectReplayMatches("1 menu 2\n2 key LEFT\n13000 paint\n", {}, "music");
}

TEST(Recording, AGameRecordedAtAnotherSpeedReplaysAtAnySpeed) {
  // At 50 ticks per second the tune ends four times as many ticks early; the
  // recording holds those ends and every input at the tick it came before,
  // and the milliseconds between ticks reach nothing the game keeps.
  const std::string script = "1 menu 2\n2 key LEFT\n40 key SPACE\n3300 paint\n";
  ExpectReplayMatches(script, {"--speed", "50"}, "at 50", std::vector<std::string>{});
  ExpectReplayMatches(script, {"--speed", "50"}, "at 50, replayed at 35",
                      std::vector<std::string>{"--speed", "35"});
}

TEST(Recording, ClockLinesReachTheGame) {
  // The alien shots and the bonus ship draw from the generator seeded by the
  // seconds clock: another clock gives another game.
  std::string script = ReadFile(GamesDir() / "lose_cannon.script");
  ScriptedRun plain, clocked;
  plain.Start(script, {"--no-midi"});
  clocked.Start("1 clock 1234567\n" + script, {"--no-midi"});
  ASSERT_EQ(clocked.Program.ExitStatus, 0) << clocked.Program.Stderr;
  EXPECT_NE(clocked.State["Aliens"], plain.State["Aliens"]);
  EXPECT_EQ(clocked.State["Tick"], plain.State["Tick"]);
}

}  // namespace
