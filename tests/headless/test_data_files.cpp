// Data files that are pipes or far too large, and scripts that never end: the
// program gives each its usual message and goes on (or stops with status 2
// for a script), at once, never waiting on a pipe nor reading the whole file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "headless_run.h"

namespace {

namespace fs = std::filesystem;
using headless::ScriptedRun;

constexpr unsigned kLimitSeconds = 60;   // a run that hangs is killed after this
constexpr off_t kHuge = off_t(4) << 30;  // sparse: takes no room on the disk

enum class Odd { Pipe, Huge };

// A data folder of the built files with `name` replaced by a pipe or a huge file.
std::string MakeData(ScriptedRun& run, const std::string& name, Odd odd) {
  fs::path data = headless::LinkBuiltData(run.Dir.Path() / "data");
  fs::path file = data / name;
  fs::remove(file);
  if (odd == Odd::Pipe) {
    EXPECT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
  } else {
    headless::WriteFile(file, "");
    EXPECT_EQ(truncate(file.c_str(), kHuge), 0) << file;
  }
  return data.string();
}

struct Case {
  const char* File;  // in the data folder
  Odd Kind;
  const char* Box;  // the message box it must give
};

TEST(DataFiles, APipeOrAHugeFileInPlaceOfADataFileGivesItsMessage) {
  const Case cases[] = {
      {"Scenes.zrk", Odd::Pipe,
       "msgbox Error Loading Sprite... | Could Not Read Scenes.zrk: it is a pipe, not a file!"},
      {"Scenes.zrk", Odd::Huge,
       "msgbox Error Loading Sprite... | Could Not Read Scenes.zrk: the file is larger than 64 "
       "MB!"},
      {"Green.zrk", Odd::Pipe,
       "msgbox Error Loading Sprites... | Could Not Read Green.zrk: it is a pipe, not a file!"},
      {"Ship.3-d", Odd::Pipe, "msgbox Error | Could Not Open File:  Ship.3-d"},
      {"Ship.3-d", Odd::Huge, "msgbox Error | Could Not Open File:  Ship.3-d"},
      {"MUSIC/FifthSym.Mid", Odd::Pipe, "FifthSym.Mid\" cannot be read."},
      {"MUSIC/FifthSym.Mid", Odd::Huge, "FifthSym.Mid\" is too large to be a MIDI tune."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.File) + (c.Kind == Odd::Pipe ? " as a pipe" : " huge"));
    ScriptedRun run;
    run.LimitSeconds = kLimitSeconds;
    run.Start("1 menu 2\n", {"--data-dir", MakeData(run, c.File, c.Kind), "--ticks", "5"});
    EXPECT_EQ(run.Program.ExitStatus, 0) << run.Program.Stderr;  // -1: killed at the limit
    std::vector<std::string> boxes = run.EventsOf("msgbox");
    bool found = std::any_of(boxes.begin(), boxes.end(), [&](const std::string& box) {
      return box.find(c.Box) != std::string::npos;
    });
    EXPECT_TRUE(found) << ::testing::PrintToString(boxes);
  }
}

// A script that is a device or a pipe is refused before any tick.
TEST(DataFiles, AScriptThatNeverEndsIsRefused) {
  headless::TempDir dir;
  fs::path pipe = dir.Path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.Path() / "zeros");
  std::string here = dir.Path().string() + "/";
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "script:0: cannot read '/dev/zero': it is a device, not a file\n"},
      {"zeros", "script:0: cannot read '" + here + "zeros': it is a device, not a file\n"},
      {"pipe", "script:0: cannot read '" + here + "pipe': it is a pipe, not a file\n"},
  };
  for (const auto& [script, message] : cases) {
    SCOPED_TRACE(script);
    headless::Result result =
        headless::RunProgram({"--headless", "--script", script, "--config-dir", "config",
                              "--data-dir", ZORVITES_BUILD_DATA},
                             dir.Path(), {}, kLimitSeconds);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Stderr, message);
  }
}

}  // namespace
