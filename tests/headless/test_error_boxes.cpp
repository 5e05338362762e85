// One clear box per problem: a whole game (four level starts, three lost
// cannons, the ending tune) played over data with one fault, and the message
// boxes it shows: each failure of a file once, nothing for the commands that
// follow a failed open, one box for a data folder without the game's files that
// says why each place looked in could not be used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/midi_writer.h"
#include "headless_run.h"

namespace {

namespace fs = std::filesystem;
using headless::ScriptedRun;

// A data folder of links to the built files, MUSIC included.
fs::path LinkData(const fs::path& data) {
  fs::create_directories(data / "MUSIC");
  for (const fs::path& folder : {fs::path(), fs::path("MUSIC")}) {
    for (const auto& entry : fs::directory_iterator(fs::path(ZORVITES_BUILD_DATA) / folder)) {
      if (!entry.is_regular_file()) continue;
      fs::create_symlink(entry.path(), data / folder / entry.path().filename());
    }
  }
  return data;
}

void Remove(const fs::path& file) { fs::remove(file); }

// The first `keep` bytes of the built file, in place of the link.
void Cut(const fs::path& file, size_t keep) {
  std::string bytes = headless::ReadFile(fs::path(ZORVITES_BUILD_DATA) / file.filename());
  fs::remove(file);
  headless::WriteFile(file, bytes.substr(0, keep));
}

// A tune whose track runs past the end of the file.
void DamageTune(const fs::path& file) {
  midi_writer::Bytes tune = midi_writer::Tune(500);
  tune.resize(tune.size() - 3);
  fs::remove(file);
  midi_writer::Write(file, tune);
}

struct FaultCase {
  const char* Name;
  void (*Spoil)(const fs::path& data);
  std::vector<std::string> Boxes;  // what each box shown must say, in order
  bool NeedsPermissions = false;   // seen only by a user other than root
};

const FaultCase kCases[] = {
    {"AllFilesSound", [](const fs::path&) {}, {}},
    {"MissingLevelTune",
     [](const fs::path& d) { Remove(d / "MUSIC/FifthSym.Mid"); },
     {"1 msgbox MCI Error | The tune file \"MUSIC/FifthSym.Mid\" was not found."}},
    {"DamagedLevelTune",
     [](const fs::path& d) { DamageTune(d / "MUSIC/FifthSym.Mid"); },
     {"1 msgbox MCI Error | The MIDI file \"MUSIC/FifthSym.Mid\" is damaged and cannot be "
      "played."}},
    {"MissingEndingTune",
     [](const fs::path& d) { Remove(d / "MUSIC/Ending.Mid"); },
     {"839 msgbox MCI Error | The tune file \"MUSIC/Ending.Mid\" was not found."}},
    {"TwoMissingTunes",
     [](const fs::path& d) {
       Remove(d / "MUSIC/FifthSym.Mid");
       Remove(d / "MUSIC/Ending.Mid");
     },
     {"1 msgbox MCI Error | The tune file \"MUSIC/FifthSym.Mid\" was not found.",
      "839 msgbox MCI Error | The tune file \"MUSIC/Ending.Mid\" was not found."}},
    {"DamagedScenes",
     [](const fs::path& d) { Cut(d / "Scenes.zrk", 3000); },
     {"0 msgbox Error Loading Sprite... | Could Not Read Scenes.zrk: image #0 runs past the end "
      "of the file!"}},
    {"EmptyDataFolder",
     [](const fs::path& d) {
       fs::remove_all(d);
       fs::create_directory(d);
     },
     {"0 msgbox Zorvites | The game's data files (Misc.zrk and the rest) were not found. "
      "Places looked in:\\n    DATA (no Misc.zrk in it)\\nThe game goes on in DATA without "
      "them."}},
    {"MissingDataFolder",
     [](const fs::path& d) { fs::remove_all(d); },
     {"0 msgbox Zorvites | The game's data files (Misc.zrk and the rest) were not found. "
      "Places looked in:\\n    DATA (no such folder)\\nThe game goes on in WORK without them."}},
    {"DataFolderIsALoopOfLinks",
     [](const fs::path& d) {
       fs::remove_all(d);
       fs::create_symlink(d, d);
     },
     {"0 msgbox Zorvites | The game's data files (Misc.zrk and the rest) were not found. "
      "Places looked in:\\n    DATA (a loop of symbolic links)\\nThe game goes on in WORK "
      "without them."}},
    {"DataFolderIsAFile",
     [](const fs::path& d) {
       fs::remove_all(d);
       headless::WriteFile(d, "not a folder");
     },
     {"0 msgbox Zorvites | The game's data files (Misc.zrk and the rest) were not found. "
      "Places looked in:\\n    DATA (not a folder)\\nThe game goes on in WORK without them."}},
    // Only a user that permissions hold back can see this one.
    {"DataFolderCannotBeRead",
     [](const fs::path& d) {
       fs::remove_all(d);
       fs::create_directory(d);
       fs::permissions(d, fs::perms::none);
     },
     {"0 msgbox Zorvites | The game's data files (Misc.zrk and the rest) were not found. "
      "Places looked in:\\n    DATA (no permission to read it)\\nThe game goes on in WORK "
      "without them."},
     true},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.Name; }

class OneBoxPerProblem : public ::testing::TestWithParam<FaultCase> {};

std::string Replace(std::string text, const std::string& word, const std::string& by) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
    text.replace(at, word.size(), by);
  return text;
}

TEST_P(OneBoxPerProblem, OverAWholeGame) {
  const FaultCase& c = GetParam();
  if (c.NeedsPermissions && geteuid() == 0) GTEST_SKIP() << "permissions do not hold back root";
  ScriptedRun run;
  fs::path data = LinkData(run.Dir.Path() / "data");
  c.Spoil(data);
  fs::path games = fs::path(ZORVITES_TEST_DIR) / "headless" / "games";
  run.Start(headless::ReadFile(games / "game_over.script"), {"--data-dir", data.string()});
  ASSERT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;
  EXPECT_EQ(run.State["Tick"], 880) << "the game went on to its end";

  std::vector<std::string> boxes = run.EventsOf("msgbox");
  ASSERT_EQ(boxes.size(), c.Boxes.size()) << ::testing::PrintToString(boxes);
  for (size_t i = 0; i < boxes.size(); ++i) {
    std::string expected = Replace(c.Boxes[i], "DATA", data.string());
    expected = Replace(expected, "WORK", run.Dir.Path().string());
    EXPECT_EQ(boxes[i].substr(0, expected.size()), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, OneBoxPerProblem, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
