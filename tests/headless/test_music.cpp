// The game's music played through scripts: a new game starts the level tune, a
// tune that has played to its end (by the virtual clock, or a scripted
// notification) starts again, other notifications change nothing, a missing
// tune shows its one box and the game goes on, and --no-midi sends nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fixtures/midi_writer.h"
#include "headless_run.h"

namespace {

using headless::ScriptedRun;
typedef std::vector<std::string> Lines;

// A data folder of the built pictures and sounds with tunes of our own: the
// level tune lasts 200 ms, the others 1 s; the tunes in `missing` are left out.
std::string MakeData(ScriptedRun& run, const std::vector<std::string>& missing = {}) {
  namespace fs = std::filesystem;
  fs::path data = run.Dir.Path() / "data";
  fs::create_directories(data / "MUSIC");
  for (const auto& entry : fs::directory_iterator(ZORVITES_BUILD_DATA)) {
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), data / entry.path().filename());
  }
  const std::pair<const char*, uint32_t> tunes[] = {
      {"FifthSym.Mid", 200}, {"AlienRay.Mid", 1000}, {"Ending.Mid", 1000}};
  for (const auto& [name, lengthMs] : tunes) {
    if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
    midi_writer::Write(data / "MUSIC" / name, midi_writer::Tune(lengthMs));
  }
  return data.string();
}

// The sequencer's lines and the message boxes, in the order they happened.
Lines Music(const ScriptedRun& run) {
  Lines lines;
  for (const std::string& line : run.Events) {
    std::string kind = line.substr(line.find(' ') + 1);
    if (kind.rfind("mci ", 0) == 0 || kind.rfind("msgbox ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(Music, ANewGameOpensAndPlaysTheLevelTune) {
  ScriptedRun run;
  run.Start("1 menu 2\n", {"--data-dir", MakeData(run), "--ticks", "5"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(Music(run), (Lines{"1 mci open MUSIC\\FifthSym.Mid", "1 mci play"}));
  EXPECT_EQ(run.State["Music"],
            nlohmann::json({{"Current", 0}, {"Capiable", true}, {"Playing", true}}));
}

// Only code 1 replays the current tune; a second game stops the tune first.
TEST(Music, OnlyASuccessfulNotificationReplays) {
  ScriptedRun run;
  run.Start("1 menu 2\n3 mcinotify 1\n4 mcinotify 2\n5 mcinotify 4\n6 mcinotify 8\n7 menu 2\n",
            {"--data-dir", MakeData(run), "--ticks", "8"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(Music(run), (Lines{"1 mci open MUSIC\\FifthSym.Mid", "1 mci play", "3 mci close",
                               "3 mci open MUSIC\\FifthSym.Mid", "3 mci play", "7 mci stop",
                               "7 mci close", "7 mci open MUSIC\\FifthSym.Mid", "7 mci play"}));
}

// The level tune starts at tick 1 and lasts 200 ms. At the default speed the
// clock moves 5 ms a tick: at 205 ms (tick 41) the tune has played to its end
// and starts again, and again at tick 81. At --speed 50 it moves 20 ms a tick:
// the tune starts at 20 ms and again at 220 ms (tick 11) and 420 ms (tick 21).
TEST(Music, ATuneEndsInVirtualTimeAndStartsAgain) {
  struct Case {
    std::vector<std::string> Options;
    std::vector<const char*> Restarts;
  };
  const Case cases[] = {{{"--ticks", "100"}, {"41 ", "81 "}},
                        {{"--ticks", "25", "--speed", "50"}, {"11 ", "21 "}}};
  for (const Case& c : cases) {
    ScriptedRun run;
    std::vector<std::string> options = {"--data-dir", MakeData(run)};
    options.insert(options.end(), c.Options.begin(), c.Options.end());
    run.Start("1 menu 2\n", options);
    ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
    const Lines replay = {"mci close", "mci open MUSIC\\FifthSym.Mid", "mci play"};
    Lines expected = {"1 mci open MUSIC\\FifthSym.Mid", "1 mci play"};
    for (const char* tick : c.Restarts) {
      for (const std::string& line : replay) expected.push_back(tick + line);
    }
    EXPECT_EQ(Music(run), expected) << c.Options.back();
  }
}

// The failed open shows one box naming the file; the play on the device id it
// left fails too, without a box. The next level start fails the same way on
// every command, and shows nothing: the player has been told.
TEST(Music, AMissingTuneShowsOneBoxAndTheGameGoesOn) {
  ScriptedRun run;
  run.Start("1 menu 2\n9 menu 2\n",
            {"--data-dir", MakeData(run, {"FifthSym.Mid"}), "--ticks", "12"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  const std::string notFound = "The tune file \"MUSIC/FifthSym.Mid\" was not found.";
  const std::string noDevice = "mci error 257 The command names no open sequencer device.";
  Lines expected = {"1 mci open MUSIC\\FifthSym.Mid", "1 mci error 264 " + notFound,
                    "1 msgbox MCI Error | " + notFound, "1 mci play", "1 " + noDevice};
  for (const std::string& line : {std::string("mci stop"), noDevice, std::string("mci close"),
                                  noDevice, std::string("mci open MUSIC\\FifthSym.Mid"),
                                  "mci error 264 " + notFound, std::string("mci play"), noDevice})
    expected.push_back("9 " + line);
  EXPECT_EQ(Music(run), expected);
  EXPECT_EQ(run.State["Game"]["Status"], 0);
  EXPECT_EQ(run.State["Tick"], 12);
}

TEST(Music, WithNoMidiNothingIsSentAndNothingShown) {
  ScriptedRun run;
  run.Start("1 menu 2\n30 menu 2\n", {"--data-dir", MakeData(run), "--no-midi", "--ticks", "60"});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_TRUE(Music(run).empty());
  EXPECT_EQ(run.State["Music"],
            nlohmann::json({{"Current", 0}, {"Capiable", false}, {"Playing", false}}));
}

}  // namespace
