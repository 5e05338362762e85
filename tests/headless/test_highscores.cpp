// The high-score table in whole runs: a game left alone until its last cannon
// is lost (the game over comes at tick 839 with the score 0), the New High
// Score dialog it opens or not, what reaches the settings file, and the High
// Scores dialog from the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_run.h"

namespace {

namespace fs = std::filesystem;
using headless::ScriptedRun;

// A new game at tick 1, lost by tick 839, with the dialog actions `actions`
// queued at tick 1; a repaint at 900 ends the run.
std::string LostGame(const std::string& actions) { return "1 menu 2\n" + actions + "900 paint\n"; }

class HighScoreRun : public ::testing::Test {
 protected:
  fs::path IniPath() const { return run_.Dir.Path() / "config" / "Zorvites.ini"; }

  void PutIni(const std::string& text) {
    fs::create_directories(IniPath().parent_path());
    headless::WriteFile(IniPath(), text);
  }

  void Play(const std::string& script) {
    run_.Start(script);
    ASSERT_EQ(run_.Program.ExitStatus, 0) << run_.Program.Stderr;
    ASSERT_FALSE(run_.State.is_discarded());
  }

  // The events of the dialogs and the settings file, without their ticks.
  std::vector<std::string> TableEvents() const {
    std::vector<std::string> found;
    for (const char* kind : {"dialog", "profile"}) {
      for (const std::string& line : run_.EventsOf(kind)) {
        found.push_back(line);
      }
    }
    return found;
  }

  std::vector<std::string> Names() const {
    return run_.State["Names"].get<std::vector<std::string>>();
  }
  std::vector<int> Scores() const { return run_.State["Scores"].get<std::vector<int>>(); }

  ScriptedRun run_;
};

// Ten entries of the given scores, named A, B, ...
std::string Table(const std::vector<int>& scores) {
  std::string text = "[Scores]\n";
  for (size_t i = 0; i < scores.size(); ++i) {
    text += "High" + std::to_string(i + 1) + "=" + std::to_string(scores[i]) + ", " +
            std::string(1, char('A' + i)) + "\n";
  }
  return text;
}

TEST_F(HighScoreRun, FirstGameOverWithoutAFileTakesTheNameAtRankOne) {
  ASSERT_NO_FATAL_FAILURE(Play(LostGame("1 dialog set 109 Ann\n1 dialog click 1\n")));
  std::vector<std::string> expected = {"839 dialog 5 open", "839 profile Scores High1 0, Ann"};
  for (int rank = 2; rank <= 10; ++rank) {
    expected.push_back("839 profile Scores High" + std::to_string(rank) + " 0, ");
  }
  expected.insert(expected.end(),
                  {"839 dialog 4 open", "839 dialog 4 end 1", "839 dialog 5 end 1"});
  // In the run's order: the dialogs and the writes interleave as listed.
  std::vector<std::string> inOrder;
  for (const std::string& line : run_.Events) {
    if (line.find(" dialog ") != std::string::npos || line.find(" profile ") != std::string::npos)
      inOrder.push_back(line);
  }
  EXPECT_EQ(inOrder, expected);
  // The game-over tune starts before the dialog opens.
  auto play = std::find(run_.Events.begin(), run_.Events.end(), "839 mci open MUSIC\\Ending.Mid");
  auto open = std::find(run_.Events.begin(), run_.Events.end(), "839 dialog 5 open");
  EXPECT_LT(play, open);
  EXPECT_EQ(Names()[0], "Ann");
  EXPECT_EQ(Names()[1], "");
  EXPECT_EQ(Scores(), std::vector<int>(10, 0));
  std::string ini = headless::ReadFile(IniPath());
  EXPECT_NE(ini.find("High1=0, Ann\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("High10=0,"), std::string::npos) << ini;
}

TEST_F(HighScoreRun, ATieWithTheTenthQualifiesAndTakesItsPlace) {
  PutIni(Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 0}));
  ASSERT_NO_FATAL_FAILURE(Play(LostGame("1 dialog set 109 Ann\n1 dialog click 1\n")));
  EXPECT_EQ(run_.EventsOf("dialog").front(), "839 dialog 5 open");
  EXPECT_EQ(Names()[8], "I");
  EXPECT_EQ(Names()[9], "Ann");
  EXPECT_EQ(Scores()[8], 100);
  std::string ini = headless::ReadFile(IniPath());
  EXPECT_NE(ini.find("High10=0, Ann\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find(", J"), std::string::npos) << "the old tenth is gone";
}

TEST_F(HighScoreRun, ALowerScoreNeverAsksAndLeavesTheFileAlone) {
  std::string table = Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 1});
  PutIni(table);
  ASSERT_NO_FATAL_FAILURE(Play(LostGame("1 dialog set 109 Ann\n")));
  EXPECT_TRUE(TableEvents().empty());
  EXPECT_EQ(run_.State["Game"]["Status"], 2) << "the game is over all the same";
  EXPECT_EQ(headless::ReadFile(IniPath()), table);
}

TEST_F(HighScoreRun, ACommaCutsTheNameAndTheCloseBoxStillSaves) {
  ASSERT_NO_FATAL_FAILURE(Play(LostGame("1 dialog set 109 Smith, John\n1 dialog close\n")));
  EXPECT_NE(headless::ReadFile(IniPath()).find("High1=0, Smith, John\n"), std::string::npos);
  // The High Scores dialog that follows has read the table back.
  EXPECT_EQ(Names()[0], "Smith");
  EXPECT_EQ(run_.EventsOf("dialog").back(), "839 dialog 5 end 1");
}

TEST_F(HighScoreRun, EntriesReadBackUnchangedThroughRepeatedGames) {
  PutIni("[Scores]\nHigh1=1250, Ann\n");
  // Two lost games, each saving the table; the second game starts at 900.
  ASSERT_NO_FATAL_FAILURE(
      Play("1 menu 2\n"
           "1 dialog set 109 Bo\n1 dialog click 1\n1 dialog click 1\n"
           "1 dialog set 109 Cy\n1 dialog click 1\n1 dialog click 1\n"
           "900 menu 2\n1800 paint\n"));
  EXPECT_EQ(run_.EventsOf("dialog").size(), 8u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Cy", "Bo", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Scores()[0], 1250);
  std::string ini = headless::ReadFile(IniPath());
  EXPECT_NE(ini.find("High1=1250, Ann\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("High2=0, Cy\n"), std::string::npos) << ini;
}

TEST_F(HighScoreRun, AHandEditedTableIsListedInFileOrder) {
  PutIni("[Scores]\nHigh1=100, Low\nHigh2=500, High\nHigh3=300, Mid\n");
  ASSERT_NO_FATAL_FAILURE(Play("1 menu 4\n1 dialog click 1\n2 paint\n"));
  EXPECT_EQ(run_.EventsOf("dialog"),
            (std::vector<std::string>{"1 dialog 4 open", "1 dialog 4 end 1"}));
  EXPECT_TRUE(run_.EventsOf("profile").empty()) << "looking writes nothing";
  std::vector<int> scores = Scores();
  EXPECT_EQ(std::vector<int>(scores.begin(), scores.begin() + 4),
            (std::vector<int>{100, 500, 300, 0}));
  EXPECT_EQ(Names()[1], "High");
}

// Two copies of the game on one settings folder, started together, each
// losing a game to a high score: both entries are in the table, whichever
// copy saved first.
TEST(HighScoreCopies, TwoRunsOnOneSettingsFolderBothKeepTheirEntry) {
  for (int trial = 0; trial < 4; ++trial) {
    SCOPED_TRACE(trial);
    headless::TempDir shared;
    ScriptedRun runs[2];
    const char* const names[] = {"Ann", "Bo"};
    for (int i = 0; i < 2; ++i) {
      std::string actions = std::string("1 dialog set 109 ") + names[i] + "\n1 dialog click 1\n";
      runs[i].Launch(LostGame(actions), {"--config-dir", shared.Path().string()});
    }
    for (ScriptedRun& run : runs) {
      run.Finish();
      ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
    }
    std::string ini = headless::ReadFile(shared.Path() / "Zorvites.ini");
    EXPECT_NE(ini.find("=0, Ann\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("=0, Bo\n"), std::string::npos) << ini;
  }
}

// The state names the table's entries as JSON strings of their UTF-8; a byte
// that is not UTF-8 is written as U+FFFD, and plain ASCII as it always was.
TEST_F(HighScoreRun, NamesAreWrittenToTheStateAsUtf8) {
  PutIni(
      "[Scores]\nHigh1=5, Zo\xC3\xAB\nHigh2=4, \xE6\x97\xA5\xE6\x9C\xAC\n"
      "High3=3, \xF0\x9F\x98\x80!\nHigh4=2, Caf\xE9\nHigh5=1, \xED\xA0\x80x\n"
      "High6=1, Tab\x7F \"Q\"\n");
  ASSERT_NO_FATAL_FAILURE(Play("1 paint\n"));
  std::vector<std::string> names = Names();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 7),
            (std::vector<std::string>{"Zo\xC3\xAB", "\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x98\x80!",
                                      "Caf\xEF\xBF\xBD",
                                      "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx",  // a surrogate
                                      "Tab\x7F \"Q\"", ""}));
  std::string state = headless::ReadFile(run_.StatePath());
  EXPECT_NE(state.find("\"Caf\\ufffd\""), std::string::npos) << state;
  EXPECT_NE(state.find("\"Tab\\u007f \\\"Q\\\"\""), std::string::npos) << state;
}

}  // namespace
