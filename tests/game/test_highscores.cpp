// The high-score table: how an entry of the settings file is read, where a new
// score goes, what is written, and the two dialogs from the first score line
// to the table shown after the name is taken.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "app/Zorvites.h"
#include "app/highscores.h"
#include "app/resource.h"
#include "fixtures/empty_high_scores.h"
#include "host/dialog.h"
#include "host/window.h"

namespace {

class HighScores : public testing_profile::EmptyHighScores {
 protected:
  // A Scores section with these values under High1, High2, ...
  void PutTable(const std::vector<std::string>& values) {
    std::string text = "[Scores]\n";
    for (size_t i = 0; i < values.size(); ++i) {
      text += "High" + std::to_string(i + 1) + "=" + values[i] + "\n";
    }
    Put(text);
  }

  // Scores 1000, 900, ... 100 with names A ... J.
  void PutFullTable() {
    std::vector<std::string> values;
    for (int i = 0; i < 10; ++i) {
      values.push_back(std::to_string(1000 - 100 * i) + ", " + std::string(1, char('A' + i)));
    }
    PutTable(values);
  }

  std::vector<std::string> NameList() const {
    return std::vector<std::string>(std::begin(Names), std::end(Names));
  }
};

TEST_F(HighScores, EntriesAreReadAsScoreThenTheFieldAfterTheFirstCommas) {
  struct Case {
    const char* Value;  // nullptr: no key at all
    int Score;
    const char* Name;
  };
  const std::string longName(60, 'x');
  const std::string longValue = "3, " + longName;
  const Case cases[] = {
      {"1250, Ann", 1250, "Ann"},
      {"1250,Ann", 1250, "Ann"},     // only a blank is dropped
      {"1250,  Ann", 1250, " Ann"},  // and only one
      {"-40, Bo", -40, "Bo"},
      {"  12 , Ed  ", 12, "Ed"},  // blanks around the value are trimmed
      {"5,,, Cy, Dee", 5, "Cy"},  // a run of commas, and the name ends at the next
      {",, Ann", 0, ""},          // leading commas skipped: " Ann" is the first field
      {"77", 77, ""},             // no second field
      {"77,", 77, ""},
      {"77, ", 77, ""},  // trimmed to "77,"
      {"abc, Fay", 0, "Fay"},
      {"+8x, Gus", 8, "Gus"},
      {"99999999999, Big", INT_MAX, "Big"},  // held at the range's end, not overflowed
      {"-99999999999, Neg", INT_MIN, "Neg"},
      {nullptr, 0, ""},            // "Unknown"
      {longValue.c_str(), 3, ""},  // filled in below: the value is cut to 49 characters
  };
  for (const Case& c : cases) {
    if (c.Value) {
      PutTable({c.Value});
    } else {
      Put("[Scores]\nOther=1, Zed\n");
    }
    std::strcpy(Names[0], "stale");
    Scores[0] = -1;
    LoadScores();
    EXPECT_EQ(Scores[0], c.Score) << (c.Value ? c.Value : "(missing)");
    std::string expected = c.Value == longValue.c_str() ? longName.substr(0, 46) : c.Name;
    EXPECT_EQ(Names[0], expected) << (c.Value ? c.Value : "(missing)");
    EXPECT_EQ(Scores[9], 0);
    EXPECT_STREQ(Names[9], "") << "a missing entry has an empty name";
  }
}

TEST_F(HighScores, NewScoreGoesAboveTheFirstEntryItDoesNotFallShortOf) {
  PutFullTable();
  LoadScores();
  char tie[] = "Tie";
  AddHigh(tie, 100);  // equal to the tenth: replaces it
  EXPECT_EQ(Scores[9], 100);
  EXPECT_STREQ(Names[9], "Tie");
  EXPECT_STREQ(Names[8], "I");

  char top[] = "Top";
  AddHigh(top, 1000);  // equal to the first: goes above it
  EXPECT_EQ(NameList(),
            (std::vector<std::string>{"Top", "A", "B", "C", "D", "E", "F", "G", "H", "I"}));
  EXPECT_EQ(Read("Scores", "High1", "?", 50), "1000, Top");
  EXPECT_EQ(Read("Scores", "High2", "?", 50), "1000, A");
  EXPECT_EQ(Read("Scores", "High10", "?", 50), "200, I");

  // Lower than every entry: nothing changes, not even the file's bytes.
  std::string before = Take();
  backend_->Events.clear();
  char low[] = "Low";
  AddHigh(low, 199);
  EXPECT_EQ(Take(), before);
  EXPECT_TRUE(backend_->Events.empty());
  EXPECT_STREQ(Names[9], "I");
}

TEST_F(HighScores, HandEditedOrderIsKeptAndInsertionTakesTheFirstNotGreater) {
  PutTable({"100, Low", "500, High", "300, Mid"});
  LoadScores();
  EXPECT_EQ((std::vector<int>(Scores, Scores + 3)), (std::vector<int>{100, 500, 300}));
  char name[] = "New";
  AddHigh(name, 400);
  EXPECT_EQ((std::vector<int>(Scores, Scores + 4)), (std::vector<int>{400, 100, 500, 300}));
  EXPECT_STREQ(Names[0], "New");
}

TEST_F(HighScores, SavedEntriesReadBackTheSameWhateverTheRepeats) {
  char ann[] = "Ann";
  AddHigh(ann, 1250);  // no file yet: all ten keys are written, in rank order
  ASSERT_EQ(backend_->Events.size(), 10u);
  EXPECT_EQ(backend_->Events[0], "profile Scores High1 1250, Ann");
  EXPECT_EQ(backend_->Events[1], "profile Scores High2 0, ");
  EXPECT_EQ(backend_->Events[9], "profile Scores High10 0, ");
  for (int round = 0; round < 3; ++round) {
    LoadScores();
    EXPECT_STREQ(Names[0], "Ann");
    EXPECT_EQ(Scores[0], 1250);
    EXPECT_STREQ(Names[1], "");
    char none[] = "";
    AddHigh(none, 0);  // saves the whole table again
    EXPECT_EQ(Read("Scores", "High1", "?", 50), "1250, Ann");
  }

  // A comma in a name is saved, but the name comes back cut at it.
  char smith[] = "Smith, John";
  AddHigh(smith, 2000);
  EXPECT_EQ(Read("Scores", "High1", "?", 50), "2000, Smith, John");
  LoadScores();
  EXPECT_STREQ(Names[0], "Smith");

  // A long name is stored cut to 49 characters.
  std::string longName(70, 'n');
  AddHigh(longName.data(), 3000);
  EXPECT_EQ(std::string(Names[0]), longName.substr(0, 49));
  EXPECT_EQ(Read("Scores", "High1", "?", 100), "3000, " + longName.substr(0, 49));
}

// Names are cut to 49 bytes before a UTF-8 character that would not fit whole,
// when they are added and when a longer entry is read; bytes that are not
// UTF-8 are cut where they fall.
TEST_F(HighScores, LongNamesAreCutBetweenCharacters) {
  const std::string a48(48, 'a'), a47(47, 'a'), a46(46, 'a');
  struct Case {
    std::string Name;
    std::string Kept;
  };
  const Case added[] = {
      {a48 + "\xC3\xA9", a48},                // a two-byte character across the cut
      {a47 + "\xC3\xA9z", a47 + "\xC3\xA9"},  // ends at the cut
      {a47 + "\xE2\x82\xAC", a47},            // three bytes
      {a46 + "\xF0\x9F\x98\x80", a46},        // four bytes
      {a48 + "\xE9xyz", a48 + "\xE9"},        // not UTF-8
  };
  for (const Case& c : added) {
    std::memset(Names, 0, sizeof Names);
    std::memset(Scores, 0, sizeof Scores);
    std::string name = c.Name;
    AddHigh(name.data(), 10);
    EXPECT_EQ(std::string(Names[0]), c.Kept) << c.Name;
    EXPECT_EQ(Read("Scores", "High1", "?", 100), "10, " + c.Kept) << c.Name;
  }

  // "1, " and 45 letters leave the euro sign across the 49th byte of the value.
  const std::string b45(45, 'b');
  PutTable({"1, " + b45 + "\xE2\x82\xAC", "2, " + std::string(46, 'c') + "\xE2\x82\xAC"});
  LoadScores();
  EXPECT_EQ(std::string(Names[0]), b45);
  EXPECT_EQ(std::string(Names[1]), std::string(46, 'c'));
  char name[] = "New";
  AddHigh(name, 3);
  EXPECT_EQ(Read("Scores", "High2", "?", 100), "1, " + b45) << "saved again without the half";
}

// An entry too long to be read counts as missing, and saving the table
// replaces it instead of adding a second key of its name.
TEST_F(HighScores, AnEntryTooLongToReadIsReplacedWhenSaved) {
  PutTable({"300, A", "200, " + std::string(5000, 'x'), "100, C"});
  LoadScores();
  EXPECT_EQ(Scores[1], 0);
  EXPECT_STREQ(Names[1], "");
  char name[] = "New";
  AddHigh(name, 250);
  std::string text = Take();
  EXPECT_EQ(text.find("xxx"), std::string::npos);
  for (int rank = 1; rank <= 10; ++rank) {
    std::string key = "\nHigh" + std::to_string(rank) + "=";
    size_t first = text.find(key);
    EXPECT_NE(first, std::string::npos) << key;
    EXPECT_EQ(text.find(key, first + 1), std::string::npos) << key << "twice in\n" << text;
  }
  EXPECT_EQ(Read("Scores", "High2", "?", 50), "250, New");
}

// Tables the original's reader missed, their header behind zero bytes or
// their lines ended by CR alone: read whole, and saved again in place, with no
// second [Scores] and every entry kept.
TEST_F(HighScores, OldLineBreaksAndZerosBeforeTheHeaderStillReadAndSaveInPlace) {
  std::string table = "[Scores]\n";
  for (int i = 0; i < 10; ++i) {
    table += "High" + std::to_string(i + 1) + "=" + std::to_string(1000 - 100 * i) + ", " +
             std::string(1, char('A' + i)) + "\n";
  }
  std::string crOnly = table;
  std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
  const std::string zeros(1000, '\0');
  const std::pair<const char*, std::string> files[] = {
      {"CR only", crOnly}, {"zeros first", zeros + table}, {"both", zeros + crOnly}};
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    Put(text);
    LoadScores();
    EXPECT_EQ(NameList(),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    char newcomer[] = "New";
    AddHigh(newcomer, 850);
    std::string saved = Take();
    EXPECT_EQ(saved.find("[Scores]"), saved.rfind("[Scores]")) << "a second section";
    EXPECT_EQ(saved.compare(0, text.find('['), text, 0, text.find('[')), 0) << "zeros kept";
    if (text.find('\n') == std::string::npos) {
      EXPECT_EQ(saved.find('\n'), std::string::npos) << "the file's own breaks kept";
    }
    LoadScores();
    EXPECT_EQ(NameList(),
              (std::vector<std::string>{"A", "B", "New", "C", "D", "E", "F", "G", "H", "I"}));
  }
}

// A zero byte inside a name reads as a blank: the name keeps its length, and
// a save writes it whole instead of cutting it at the zero.
TEST_F(HighScores, AZeroByteInANameReadsAsABlankAndTheNameIsSavedWhole) {
  Put(std::string("[Scores]\nHigh1=100, Na\0me1\n", 27));
  LoadScores();
  EXPECT_EQ(Scores[0], 100);
  EXPECT_STREQ(Names[0], "Na me1");
  char top[] = "Top";
  AddHigh(top, 200);
  EXPECT_EQ(Read("Scores", "High2", "?", 50), "100, Na me1");
}

// A disk too full for the new table (a file may grow no larger than it is):
// the save fails as one, the file stays exactly as it was, the player is told
// once with the lock already let go, and the next read finds the old table.
TEST_F(HighScores, AFullDiskLeavesTheTableAsItWas) {
  PutFullTable();
  const std::string before = Take();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {before.size(), before.size()};
    setrlimit(RLIMIT_FSIZE, &limit);
    int boxes = 0;
    bool lockFree = false;
    backend_->BoxReader = [&](const std::string& text) {
      boxes += text.find("File too large") != std::string::npos ? 1 : 100;
      lockFree = LockIsFree();
    };
    LoadScores();
    char newcomer[] = "Newcomer";  // longer than the tenth's "J": the file must grow
    AddHigh(newcomer, 850);
    host::EndProfileStretch();
    LoadScores();
    bool reread = std::string(Names[2]) == "C" && std::string(Names[9]) == "J";
    _exit(boxes == 1 && lockFree && reread ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Take(), before);
}

constexpr int kRaceEntries = 40;

// The scores the copy `copy` adds, in a jumbled order: the two copies' scores
// are all different, and all above the table they start from.
int RaceScore(int copy, int i) { return 100 + 2 * ((i * 7 + copy * 3) % kRaceEntries) + copy; }

// A copy of the game: it reads the table at its start, then adds its entries,
// each saved as the New High Score dialog saves it, between two waits.
[[noreturn]] void AddEntries(int copy, int startFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  LoadScores();
  host::EndProfileStretch();
  char go;
  if (read(startFd, &go, 1) != 1) _exit(2);
  for (int i = 0; i < kRaceEntries; ++i) {
    std::string name = std::to_string(RaceScore(copy, i));
    AddHigh(name.data(), RaceScore(copy, i));
    host::EndProfileStretch();
  }
  _exit(0);
}

// Two copies adding entries at once: every entry either is in the final
// table or was pushed out by better ones.
TEST_F(HighScores, TwoCopiesAddingEntriesAtOnceLoseNone) {
  std::vector<std::string> start;
  for (int i = 0; i < 10; ++i) start.push_back(std::to_string(50 - 5 * i) + ", old");
  PutTable(start);
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = fork();
    ASSERT_GE(children[copy], 0);
    if (children[copy] == 0) AddEntries(copy, go[0]);
  }
  ASSERT_EQ(write(go[1], "gg", 2), 2);
  close(go[0]);
  close(go[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  LoadScores();
  std::vector<int> expected;  // the ten best of all: 179 down to 170
  for (int score = 179; score >= 170; --score) expected.push_back(score);
  EXPECT_EQ(std::vector<int>(Scores, Scores + 10), expected);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Names[i], std::to_string(Scores[i]));
}

// The player of the two dialogs: a name typed, then closed by `close`; the
// High Scores dialog that follows is looked at and closed with OK.
struct Seen {
  std::string ScoreLine;
  std::vector<std::string> ListedNames;
  std::vector<std::string> ListedScores;
};

TEST_F(HighScores, NewHighDialogTakesTheNameHoweverClosedAndShowsTheTable) {
  for (bool closeBox : {false, true}) {
    PutFullTable();
    LoadScores();
    backend_->Events.clear();
    Game.Score = 850;
    Seen seen;
    backend_->Player = [&](host::DialogRun& run) {
      if (run.Template->Id == IDD_NEWHIGH) {
        seen.ScoreLine = run.Find(IDC_SCORE_LINE)->Text;
        run.SetText(IDC_NAME_EDIT, "Ann");
        closeBox ? run.Close() : run.Click(IDOK);
      } else if (run.Template->Id == IDD_HIGHSCORES) {
        seen.ListedNames = run.Find(IDC_NAME_LIST)->Items;
        seen.ListedScores = run.Find(IDC_SCORE_LIST)->Items;
        run.Click(IDOK);
      }
    };
    intptr_t result =
        DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_NEWHIGH), nullptr, NewHighDlgProc, 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen.ScoreLine, "High Score: 850");
    EXPECT_EQ(seen.ListedNames,
              (std::vector<std::string>{"A", "B", "Ann", "C", "D", "E", "F", "G", "H", "I"}))
        << (closeBox ? "close box" : "OK");
    EXPECT_EQ(seen.ListedScores, (std::vector<std::string>{"1000", "900", "850", "800", "700",
                                                           "600", "500", "400", "300", "200"}))
        << "the table is listed in file order";
    ASSERT_GE(backend_->Events.size(), 14u);
    EXPECT_EQ(backend_->Events.front(), "dialog 5 open");
    EXPECT_EQ(backend_->Events[1], "profile Scores High1 1000, A");
    EXPECT_EQ(backend_->Events[3], "profile Scores High3 850, Ann");
    EXPECT_EQ(backend_->Events[11], "dialog 4 open");
    EXPECT_EQ(backend_->Events.back(), "dialog 5 end 1");
  }
}

TEST_F(HighScores, ScoresDialogReReadsTheFile) {
  PutTable({"7, Zoe"});
  std::strcpy(Names[0], "in memory");
  std::vector<std::string> listed;
  backend_->Player = [&](host::DialogRun& run) {
    listed = run.Find(IDC_NAME_LIST)->Items;
    run.Close();  // the close box ends it too
  };
  EXPECT_EQ(
      DialogBoxParamA(WinApp.hInstance, MAKEINTRESOURCE(IDD_HIGHSCORES), nullptr, ScoresDlgProc, 0),
      1);
  ASSERT_EQ(listed.size(), 10u);
  EXPECT_EQ(listed[0], "Zoe");
  EXPECT_EQ(listed[1], "");
}

// The caption is the original's, misspelling and double blank included: a
// kept spelling, not a slip to mend.
TEST_F(HighScores, NewHighDialogKeepsItsCaptionAsItWas) {
  const DIALOG_TEMPLATE* dialog = FindDialogResource(WinApp.hInstance, IDD_NEWHIGH);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->Caption, "Congradulations!  New High Score!");
}

}  // namespace
