// Start-up of the program: the command line, bad scripts stopping the run
// before any tick, and the search for the data directory.
#include <gtest/gtest.h>
#include <cctype>

#include "headless_run.h"

namespace {

using headless::RunProgram;
using headless::ScriptedRun;
using headless::TempDir;

// The message that no data directory was found (loaders have messages of their own).
int NoDataMessages(const std::string& events) {
  int count = 0;
  for (size_t at = events.find("msgbox Zorvites | "); at != std::string::npos;
       at = events.find("msgbox Zorvites | ", at + 1)) {
    ++count;
  }
  return count;
}

struct BadScript {
  std::string Script;
  std::string Stderr;
};

TEST(HostStartup, BadScriptLineStopsBeforeAnyTick) {
  const BadScript cases[] = {
      {"1 menu 2\n\n3 jump 4\n", "script:3: unknown command 'jump'\n"},
      {"1 menu two\n", "script:1: bad number 'two'\n"},
      {"x menu 2\n", "script:1: bad number 'x'\n"},
      {"5 key UP\n# fine\n4 key DOWN\n", "script:3: tick 4 goes back before tick 5\n"},
      {"1 key F5\n", "script:1: unknown key 'F5'\n"},
      {"1 joymove 3 100\n", "script:1: bad number '3'\n"},
      {"1 joymove 1 70000\n", "script:1: bad number '70000'\n"},
      {"1 activate 2\n", "script:1: bad number '2'\n"},
      {"1 menu\n", "script:1: missing argument to 'menu'\n"},
      {"1 paint now\n", "script:1: unexpected 'now' after 'paint'\n"},
      {"1 dialog press 1\n", "script:1: unknown dialog action 'press'\n"},
      {"0 paint\n", "script:1: ticks start at 1, not 0\n"},
      // The message is whole, with the byte shown.
      {std::string("1 paint\0er\n", 11), "script:1: unknown command 'paint\\x00er'\n"},
  };
  for (const BadScript& c : cases) {
    ScriptedRun run;
    run.Start(c.Script, {"--ticks", "5"});
    EXPECT_EQ(run.Program.ExitStatus, 2) << c.Script;
    EXPECT_EQ(run.Program.Stderr, c.Stderr) << c.Script;
    EXPECT_FALSE(std::filesystem::exists(run.StatePath())) << c.Script;
    EXPECT_FALSE(std::filesystem::exists(run.EventsPath())) << c.Script;
  }
}

TEST(HostStartup, MissingScriptFileIsReported) {
  TempDir dir;
  auto result = RunProgram({"--headless", "--script", "nowhere.txt"}, dir.Path());
  EXPECT_EQ(result.ExitStatus, 2);
  EXPECT_EQ(result.Stderr, "script:0: cannot read '" + (dir.Path() / "nowhere.txt").string() +
                               "': No such file or directory\n");
}

TEST(HostStartup, HelpAndVersionExitAtOnce) {
  TempDir dir;
  auto version = RunProgram({"--version"}, dir.Path());
  EXPECT_EQ(version.ExitStatus, 0);
  EXPECT_EQ(version.Stdout, "zorvites 2.0.0\n");

  auto help = RunProgram({"--help"}, dir.Path());
  EXPECT_EQ(help.ExitStatus, 0);
  EXPECT_NE(help.Stdout.find("Usage: zorvites"), std::string::npos);
  EXPECT_NE(help.Stdout.find("--headless"), std::string::npos);
}

TEST(HostStartup, BadOptionsExitWithStatus2) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--headless", "--ticks", "many"},
      {"--headless", "--ticks", "-1"},
      {"--headless", "--joysticks"},
      {"--scale", "99"},
      {"--run-for", "0"},
      {"--script", "s.txt"},
      {"leftover"},
  };
  for (const auto& args : cases) {
    TempDir dir;
    auto result = RunProgram(args, dir.Path());
    EXPECT_EQ(result.ExitStatus, 2) << args[0];
    EXPECT_EQ(result.Stderr.rfind("zorvites: ", 0), 0u) << result.Stderr;
  }
}

TEST(HostStartup, MissingDataDirectoryGivesOneMessageBox) {
  ScriptedRun run;
  run.Start("", {"--data-dir", "no-such-folder"});
  EXPECT_EQ(run.Program.ExitStatus, 0);
  std::string events = headless::ReadFile(run.EventsPath());
  EXPECT_EQ(NoDataMessages(events), 1);
  EXPECT_EQ(events.rfind("0 msgbox Zorvites | ", 0), 0u) << events;
  EXPECT_NE(events.find((run.Dir.Path() / "no-such-folder").string()), std::string::npos);
  // Every event is one line that starts with its tick, however many lines the
  // message itself has.
  for (const std::string& line : run.Events) {
    EXPECT_TRUE(!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) << line;
  }
}

// The program moves into its data directory; the paths on its command line
// still count from where it was started. A folder named by the environment that
// lacks the packs gets the same one box as one named by the option (the table
// of whole games in test_error_boxes.cpp shows the option's).
TEST(HostStartup, DataDirectoryFromOptionOrEnvironment) {
  namespace fs = std::filesystem;
  const fs::path misc = fs::path(ZORVITES_BUILD_DATA) / "Misc.zrk";
  ScriptedRun byOption;
  fs::create_directory(byOption.Dir.Path() / "packs");
  fs::create_symlink(misc, byOption.Dir.Path() / "packs" / "Misc.zrk");
  byOption.Start("", {"--data-dir", "packs", "--ticks", "1"});
  EXPECT_EQ(byOption.Program.ExitStatus, 0) << byOption.Program.Stderr;
  EXPECT_TRUE(fs::exists(byOption.StatePath()));
  EXPECT_EQ(NoDataMessages(headless::ReadFile(byOption.EventsPath())), 0);

  for (bool holdsPacks : {true, false}) {
    TempDir dir, data;
    if (holdsPacks) fs::create_symlink(misc, data.Path() / "Misc.zrk");
    headless::WriteFile(dir.Path() / "s.txt", "");
    auto env = RunProgram(
        {"--headless", "--script", "s.txt", "--events-out", "e.txt", "--config-dir", "config"},
        dir.Path(), {"ZORVITES_DATA=" + data.Path().string()});
    EXPECT_EQ(env.ExitStatus, 0);
    std::string events = headless::ReadFile(dir.Path() / "e.txt");
    EXPECT_EQ(NoDataMessages(events), holdsPacks ? 0 : 1) << events;
    if (!holdsPacks) {
      EXPECT_NE(events.find(data.Path().string() + " (no Misc.zrk in it)"), std::string::npos);
    }
  }
}

}  // namespace
