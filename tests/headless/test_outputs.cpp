// The files a scripted run writes: a write that fails (a full disk), up to the
// file's close, is reported with the file's name and fails the run (an events
// file that cannot be made, before the first tick); an output that names a
// file the run reads, or another output, is refused before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headless_run.h"

namespace {

namespace fs = std::filesystem;
using headless::ReadFile;
using headless::RunProgram;
using headless::TempDir;
using headless::WriteFile;

// A look at the high scores and a new game: events, recorded input and a frame.
const char* const kScript =
    "1 menu 4\n1 dialog click 1\n2 menu 2\n3 key LEFT\n40 keyup LEFT\n60 paint\n";

// The arguments shared by the runs below. The script is named relative to the working directory,
// so RunProgram must be given the same `dir`; the settings folder is an absolute path inside it,
// which keeps each run's settings to itself.
std::vector<std::string> Standard(const fs::path& dir) {
  return {"--headless", "--script",          "script.txt",   "--no-midi",
          "--data-dir", ZORVITES_BUILD_DATA, "--config-dir", (dir / "config").string()};
}

// On Linux /dev/full opens normally and fails each write with "no space", so the error can only
// come from writing, flushing or closing, not from opening. Each option gets a run of its own, so
// one failure cannot hide another.
TEST(Outputs, AFailedWriteNamesTheFileAndFailsTheRun) {
  for (const char* option : {"--state-out", "--events-out", "--screenshot-out", "--record"}) {
    TempDir dir;
    WriteFile(dir.Path() / "script.txt", kScript);
    std::vector<std::string> args = Standard(dir.Path());
    args.insert(args.end(), {option, "/dev/full"});
    auto result = RunProgram(args, dir.Path());
    EXPECT_NE(result.ExitStatus, 0) << option;
    EXPECT_NE(result.Stderr.find("cannot write '/dev/full': No space left on device"),
              std::string::npos)
        << option << ": " << result.Stderr;
  }
}

// The events file is made as the run starts: one that cannot be made ends the
// run before its first tick, with nothing else written.
TEST(Outputs, AnEventsFileThatCannotBeMadeEndsTheRunAtItsStart) {
  TempDir dir;
  WriteFile(dir.Path() / "script.txt", kScript);
  std::vector<std::string> args = Standard(dir.Path());
  args.insert(args.end(), {"--events-out", "no-folder/events.txt", "--state-out", "state.json"});
  auto result = RunProgram(args, dir.Path());
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_NE(result.Stderr.find("no-folder/events.txt': No such file or directory"),
            std::string::npos)
      << result.Stderr;
  EXPECT_FALSE(fs::exists(dir.Path() / "state.json"));
}

// One refused command line: Options are added after the standard arguments, and their relative
// paths count from the run's temporary folder.
struct Clash {
  const char* Name;
  std::vector<std::string> Options;
  const char* Message;  // part of what stderr must say
};

// The clashing paths are spelled differently on purpose: comparing the strings would miss
// "./sub/../script.txt", a symlink, or a relative path to the settings file.
TEST(Outputs, AnOutputThatIsAnInputOrAnotherOutputIsRefused) {
  const Clash cases[] = {
      {"the script", {"--state-out", "script.txt"}, "--state-out names --script"},
      {"the script by another path",
       {"--events-out", "./sub/../script.txt"},
       "--events-out names --script"},
      {"the script through a link", {"--record", "link.txt"}, "--record names --script"},
      {"the settings file",
       {"--screenshot-out", "config/Zorvites.ini"},
       "--screenshot-out names the settings file"},
      {"two outputs, neither there yet",
       {"--state-out", "out.json", "--events-out", "sub/../out.json"},
       "--state-out and --events-out name the same file"},
      {"two outputs, one file",
       {"--state-out", "old.txt", "--screenshot-out", "old-link.txt"},
       "--state-out and --screenshot-out name the same file"},
  };
  for (const Clash& c : cases) {
    TempDir dir;
    const fs::path& at = dir.Path();
    WriteFile(at / "script.txt", kScript);
    // "sub/.." resolves only if sub exists.
    fs::create_directories(at / "sub");
    fs::create_directories(at / "config");
    WriteFile(at / "config" / "Zorvites.ini", "[Settings]\nJoyStick=NONE\n");
    WriteFile(at / "old.txt", "kept");
    // A relative link target counts from the link's own folder, so this leads to the script beside
    // it.
    fs::create_symlink("script.txt", at / "link.txt");
    fs::create_symlink("old.txt", at / "old-link.txt");
    std::vector<std::string> args = Standard(at);
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    auto result = RunProgram(args, at);
    EXPECT_EQ(result.ExitStatus, 2) << c.Name;
    EXPECT_NE(result.Stderr.find(c.Message), std::string::npos) << c.Name << ": " << result.Stderr;
    // Opening an output for writing would already empty it, so unchanged contents show that the
    // refusal came first.
    EXPECT_EQ(ReadFile(at / "script.txt"), kScript) << c.Name;
    EXPECT_EQ(ReadFile(at / "config" / "Zorvites.ini"), "[Settings]\nJoyStick=NONE\n") << c.Name;
    EXPECT_EQ(ReadFile(at / "old.txt"), "kept") << c.Name;
    EXPECT_FALSE(fs::exists(at / "out.json")) << c.Name;
  }
}

// /dev/null keeps nothing, so outputs sharing it cannot overwrite each other, and the same-file
// rule does not apply.
TEST(Outputs, DevicesMayTakeSeveralOutputs) {
  TempDir dir;
  WriteFile(dir.Path() / "script.txt", kScript);
  std::vector<std::string> args = Standard(dir.Path());
  args.insert(args.end(), {"--state-out", "/dev/null", "--events-out", "/dev/null",
                           "--screenshot-out", "/dev/null"});
  auto result = RunProgram(args, dir.Path());
  EXPECT_EQ(result.ExitStatus, 0) << result.Stderr;
}

}  // namespace
