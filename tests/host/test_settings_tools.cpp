// The settings tools: the search for a desktop program on PATH, the box when
// there is none, and the detached start of a program found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/test_backend.h"
#include "host/comforts/settings_tools.h"
#include "host/platform/detached_launch.h"
#include "host/profile.h"
#include "host/window.h"

namespace {

namespace fs = std::filesystem;
using host::SettingsTool;

// A temporary folder of fake programs, removed at the end of the test.
class FakeTools : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvites-tools-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    host::SetActiveBackend(nullptr);
    fs::remove_all(dir_);
  }

  // A file `name` in `folder` (made if needed) holding `text`, with `mode`.
  fs::path Put(const std::string& folder, const std::string& name, const std::string& text,
               mode_t mode = 0755) {
    fs::create_directories(dir_ / folder);
    fs::path file = dir_ / folder / name;
    std::ofstream(file) << text;
    chmod(file.c_str(), mode);
    return file;
  }
  // A script that waits `delay`, then writes into the file named by its first
  // argument its parent, its session, where its stdin comes from, and its
  // arguments (the file appears whole, by a rename).
  fs::path PutTool(const std::string& folder, const std::string& name,
                   const std::string& delay = "0") {
    return Put(folder, name,
               "#!/bin/sh\nsleep " + delay +
                   "\n{ echo \"$PPID\"; cut -d' ' -f6 /proc/$$/stat; readlink /proc/$$/fd/0; "
                   "echo \"$*\"; } > \"$1.part\"\nmv \"$1.part\" \"$1\"\n");
  }
  std::string Folder(const std::string& folder) const { return (dir_ / folder).string(); }

  fs::path dir_;
  std::string oldPath_;
};

// Whether `file` exists, or comes within five seconds.
bool Appears(const fs::path& file) {
  for (int i = 0; i < 500 && !fs::exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return fs::exists(file);
}

// The lines of `file` once it appears (none if it does not).
std::vector<std::string> AwaitLines(const fs::path& file) {
  Appears(file);
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The children of this process that have ended and not been waited for.
int ZombieChildren() {
  int zombies = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text)) continue;
    std::istringstream rest(text.substr(text.rfind(')') + 1));
    char state = 0;
    long parent = 0;
    rest >> state >> parent;
    if (state == 'Z' && parent == getpid()) ++zombies;
  }
  return zombies;
}

std::vector<std::string> PathsOf(const std::vector<host::ToolCommand>& found) {
  std::vector<std::string> paths;
  for (const host::ToolCommand& command : found) paths.push_back(command.Path);
  return paths;
}

TEST_F(FakeTools, OnlyExecutableFilesInAbsoluteFoldersAreFound) {
  fs::path good = Put("bin", "arandr", "#!/bin/sh\n");
  Put("plain", "arandr", "#!/bin/sh\n", 0644);
  fs::create_directories(dir_ / "dir" / "arandr");
  chmod((dir_ / "dir" / "arandr").c_str(), 0755);
  struct Case {
    const char* Name;
    std::string PathList;
    std::string Found;  // "" for none
  } cases[] = {
      {"an executable file", Folder("bin"), good.string()},
      {"a file that is not executable", Folder("plain"), ""},
      {"a folder of the name", Folder("dir"), ""},
      {"the first executable one in PATH order",
       Folder("plain") + ":" + Folder("dir") + "::" + Folder("bin") + "/", good.string()},
      {"a relative folder", fs::relative(dir_ / "bin").string(), ""},
      {"no PATH", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::optional<std::string> found = host::FindOnPath("arandr", c.PathList);
    EXPECT_EQ(found.value_or(""), c.Found);
  }
}

TEST_F(FakeTools, ProgramsOfTheRunningDesktopComeFirst) {
  fs::path any = Put("bin", "arandr", "");
  fs::path xfce = Put("bin", "xfce4-display-settings", "");
  fs::path kde = Put("bin", "systemsettings", "");
  struct Case {
    const char* Desktops;
    std::vector<std::string> Order;
  } cases[] = {
      {"", {kde, xfce, any}},
      {"XFCE", {xfce, kde, any}},
      {"ubuntu:xfce", {xfce, kde, any}},
      {"GNOME", {kde, xfce, any}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Desktops);
    EXPECT_EQ(PathsOf(host::FindTools(SettingsTool::Display, Folder("bin"), c.Desktops)), c.Order);
  }
  std::vector<host::ToolCommand> joystick =
      host::FindTools(SettingsTool::Joystick, Folder("bin"), "KDE");
  ASSERT_EQ(joystick.size(), 1u);
  EXPECT_EQ(joystick[0].Argv, (std::vector<std::string>{"systemsettings", "kcm_gamecontroller"}));
}

TEST(SettingsTools, TheBoxNamesEveryProgramLookedFor) {
  std::string display = host::NoToolText(SettingsTool::Display, "");
  EXPECT_EQ(display.rfind("No display settings program was found.\nLooked for on the PATH:\n", 0),
            0u)
      << display;
  for (size_t start = 0, end; start < display.size(); start = end + 1) {
    end = std::min(display.find('\n', start), display.size());
    EXPECT_LE(end - start, 60u) << "the box does not wrap lines";
  }
  for (const char* name :
       {"gnome-control-center", "systemsettings", "kcmshell5", "xfce4-display-settings", "lxrandr",
        "arandr", "mate-display-properties", "cinnamon-settings"}) {
    EXPECT_NE(display.find(name), std::string::npos) << name;
  }
  std::string joystick = host::NoToolText(SettingsTool::Joystick, "");
  for (const char* name : {"jstest-gtk", "antimicrox", "kcmshell5", "systemsettings"}) {
    EXPECT_NE(joystick.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(joystick.find("arandr"), std::string::npos);
}

TEST_F(FakeTools, AStartedProgramRunsOnItsOwn) {
  fs::path tool = PutTool("bin", "fake-tool", "1");
  fs::path marker = dir_ / "marker";
  auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(host::StartDetached(tool.string(), {"fake-tool", marker.string(), "two words"}), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
  EXPECT_FALSE(fs::exists(marker)) << "the call waited for the program";
  EXPECT_EQ(ZombieChildren(), 0);
  std::vector<std::string> lines = AwaitLines(marker);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0], std::to_string(getpid())) << "the program is not our child";
  EXPECT_NE(lines[1], std::to_string(getsid(0))) << "the program has a session of its own";
  EXPECT_EQ(lines[2], "/dev/null");
  EXPECT_EQ(lines[3], marker.string() + " two words");
  EXPECT_EQ(ZombieChildren(), 0);
}

TEST_F(FakeTools, AProgramThatCannotBeExecutedIsReported) {
  fs::path plain = Put("bin", "plain", "#!/bin/sh\n", 0644);
  fs::path noInterpreter = Put("bin", "broken", "#!/nonexistent/shell\n");
  EXPECT_EQ(host::StartDetached((dir_ / "missing").string(), {"missing"}), ENOENT);
  EXPECT_EQ(host::StartDetached(plain.string(), {"plain"}), EACCES);
  EXPECT_EQ(host::StartDetached(noInterpreter.string(), {"broken"}), ENOENT);
  EXPECT_EQ(ZombieChildren(), 0);
}

// Starts programs for real, as the window's backend does.
class StartingBackend : public testing_host::TestBackend {
 public:
  int StartProgram(const host::ToolCommand& command) override {
    return host::StartDetached(command.Path, command.Argv);
  }
};

TEST_F(FakeTools, TheLaunchTriesTheNextProgramOrTellsThereIsNone) {
  Put("broken", "arandr", "#!/nonexistent/shell\n");
  fs::path marker = dir_ / "started";
  Put("good", "lxrandr", "#!/bin/sh\n: > '" + marker.string() + "'\n");
  auto backend = std::make_unique<StartingBackend>();
  StartingBackend* events = backend.get();
  host::SetActiveBackend(std::move(backend));
  unsetenv("XDG_CURRENT_DESKTOP");

  setenv("PATH", Folder("empty").c_str(), 1);
  EXPECT_LE(WinExec("Control Desk.cpl", SW_SHOW), 31u);
  setenv("PATH", Folder("broken").c_str(), 1);
  EXPECT_LE(WinExec("Control Desk.cpl", SW_SHOW), 31u);
  setenv("PATH", (Folder("broken") + ":" + Folder("good")).c_str(), 1);
  EXPECT_GT(WinExec("Control Desk.cpl", SW_SHOW), 31u);
  EXPECT_LE(WinExec("winver.exe", SW_SHOW), 31u);
  std::string names = "\nLooked for on the PATH:\nbudgie-control-center, ";
  ASSERT_EQ(events->Events.size(), 6u);
  EXPECT_EQ(events->Events[0], "launch Control Desk.cpl");
  EXPECT_EQ(events->Events[1].rfind(
                "msgbox Zorvites | No display settings program was found." + names, 0),
            0u)
      << events->Events[1];
  EXPECT_EQ(
      events->Events[3].rfind("msgbox Zorvites | No display settings program could be "
                              "started:\n" +
                                  Folder("broken") + "/arandr: No such file or directory." + names,
                              0),
      0u)
      << events->Events[3];
  EXPECT_EQ(events->Events[4], "launch Control Desk.cpl");
  EXPECT_EQ(events->Events[5], "launch winver.exe");
  EXPECT_TRUE(Appears(marker)) << "the second program found was started";
}

}  // namespace
