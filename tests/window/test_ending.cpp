// How the program in a real window ends when it is asked to from outside: a
// signal or the end of --run-for while a message box or a dialog is open ends
// it cleanly, a message box dies with a program killed outright, and an output
// file that cannot be written fails the run (one that cannot be made, at once).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/Zorvites.h"
#include "app/resource.h"
#include "host/backend.h"
#include "host/host.h"
#include "host/sdl/backend_sdl.h"
#include "host/window.h"

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;
namespace fs = std::filesystem;

// The fields of /proc/PID/stat after the command's name: state, parent, ...
bool ProcessStat(pid_t pid, std::string* comm, char* state, pid_t* parent) {
  std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  size_t open = stat.find('('), close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close + 4 > stat.size()) {
    return false;
  }
  *comm = stat.substr(open + 1, close - open - 1);
  *state = stat[close + 2];
  *parent = pid_t(std::atol(stat.c_str() + close + 4));
  return true;
}

// Living (not yet ended, nor a zombie) processes named `comm` whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent, const std::string& comm) {
  std::vector<pid_t> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string command;
    char state = 0;
    pid_t ppid = 0;
    if (ProcessStat(pid_t(std::atol(name.c_str())), &command, &state, &ppid) && ppid == parent &&
        command == comm && state != 'Z' && state != 'X') {
      found.push_back(pid_t(std::atol(name.c_str())));
    }
  }
  return found;
}

bool Alive(pid_t pid) {
  std::string command;
  char state = 0;
  pid_t parent = 0;
  return ProcessStat(pid, &command, &state, &parent) && state != 'Z' && state != 'X';
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() > until) return false;
    WaitMs(50);
  }
  return true;
}

// A window titled as the program's message boxes are, on the screen (xdotool
// does not find the boxes' windows by name).
bool BoxShown() {
  std::string tree = Capture("xwininfo -root -tree 2>/dev/null");
  return tree.find("\"Zorvites\": ") != std::string::npos;
}

class EndingTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    fs::create_directories(dir_ + "/config");
    std::ofstream(dir_ + "/config/Zorvites.ini") << kSettings;
  }

  // The program reading its data from `dataDir`, its settings from the test's folder.
  std::vector<std::string> Command(const std::string& dataDir,
                                   std::vector<std::string> extra) const {
    extra.insert(extra.begin(), {"--data-dir", dataDir});
    return WindowFixture::Command(extra, dir_ + "/config");
  }

  // The program this test started (the one child of it that runs zorvites).
  static pid_t ProgramPid() {
    std::vector<pid_t> programs = ChildrenOf(getpid(), "zorvites");
    return programs.size() == 1 ? programs[0] : -1;
  }

  static constexpr const char* kSettings = "[Settings]\nJoyStick=NONE\n";
};

enum class Ask { Terminate, Interrupt, RunOut, Kill };

struct BoxCase {
  const char* Name;
  Ask How;
};

// A data folder that is missing gives a message box before the window opens.
TEST_F(EndingTest, AMessageBoxEndsWithTheProgram) {
  const BoxCase cases[] = {{"SIGTERM", Ask::Terminate},
                           {"SIGINT", Ask::Interrupt},
                           {"--run-for", Ask::RunOut},
                           {"SIGKILL", Ask::Kill}};
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> extra;
    if (c.How == Ask::RunOut) extra = {"--run-for", "4"};
    Program program(Command(dir_ + "/missing", extra), dir_ + "/box.log");
    ASSERT_TRUE(WaitUntil(BoxShown, 20.0)) << "no message box; " << program.Log();
    pid_t pid = ProgramPid();
    ASSERT_GT(pid, 0);
    std::vector<pid_t> boxes = ChildrenOf(pid, "zorvites");
    ASSERT_EQ(boxes.size(), 1u) << "the box's process";
    if (c.How == Ask::Terminate) kill(pid, SIGTERM);
    if (c.How == Ask::Interrupt) kill(pid, SIGINT);
    if (c.How == Ask::Kill) kill(pid, SIGKILL);
    if (c.How != Ask::Kill) {
      ASSERT_TRUE(program.WaitForExit(20.0)) << "still waiting behind the box; " << program.Log();
      EXPECT_TRUE(program.ExitedCleanly()) << program.Describe();
    }
    EXPECT_TRUE(WaitUntil([&] { return !Alive(boxes[0]); }, 5.0)) << "the box's process lives on";
    EXPECT_TRUE(WaitUntil([] { return !BoxShown(); }, 5.0)) << "the box is still on the screen";
    EXPECT_EQ(ReadFile(dir_ + "/config/Zorvites.ini"), kSettings);
  }
}

// The High Scores dialog, opened from the menu, holds the program in its own loop.
TEST_F(EndingTest, AnOpenDialogEndsWithTheProgram) {
  const BoxCase cases[] = {{"SIGTERM", Ask::Terminate}, {"--run-for", Ask::RunOut}};
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string recording = dir_ + "/recording.txt";
    std::vector<std::string> extra = {"--record", recording};
    if (c.How == Ask::RunOut) extra.insert(extra.end(), {"--run-for", "8"});
    Program program(Command(ZORVITES_BUILD_DATA, extra), dir_ + "/dialog.log");
    std::string window = FindWindow(20.0);
    ASSERT_FALSE(window.empty()) << "no window appeared; " << program.Log();
    // The keyboard follows the pointer on a display without a window manager.
    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
    ASSERT_EQ(std::system("xdotool key --delay 150 alt+g h"), 0);
    ASSERT_TRUE(WaitForText(recording, " menu 4\n", 10.0)) << "no dialog; " << program.Log();
    WaitMs(500);
    ASSERT_TRUE(program.Running()) << "ended before the dialog was open; " << program.Describe();
    if (c.How == Ask::Terminate) kill(ProgramPid(), SIGTERM);
    ASSERT_TRUE(program.WaitForExit(20.0)) << "still waiting behind the dialog; " << program.Log();
    EXPECT_TRUE(program.ExitedCleanly()) << program.Describe();
    EXPECT_NE(ReadFile(recording).find(" dialog close\n"), std::string::npos)
        << "the dialog got its close box";
    EXPECT_EQ(ReadFile(dir_ + "/config/Zorvites.ini"), kSettings);
  }
}

// The program's own start-up and WinMain in a child of this test, with the
// High Scores dialog asked for twice at once: the second opens only when the
// first has ended.
[[noreturn]] void RunGameWithTwoDialogs(const std::string& dir) {
  HostOptions options = ForkedGameOptions(dir);
  HostSetWindowBackend(host::MakeSdlBackend);
  if (HostStart(options) != 0) _exit(125);
  std::thread player([] {
    if (FindWindow(30.0).empty()) return;  // the parent's time limit ends the run
    host::PostToQueue(host::MainWindow(), WM_COMMAND, IDM_HIGHSCORES, 0);
    host::PostToQueue(host::MainWindow(), WM_COMMAND, IDM_HIGHSCORES, 0);
  });
  int exitCode = WinMain(InstanceFromResources(&AppResources), nullptr, "", SW_SHOWNORMAL);
  player.join();
  _exit(HostFinish(exitCode));
}

// A dialog that opens after the program was asked to end (as the New High
// Score dialog opens the High Scores one as it goes) ends by itself too.
TEST_F(EndingTest, ADialogOpenedWhileEndingEndsAtOnce) {
  pid_t child = fork();
  if (child == 0) RunGameWithTwoDialogs(dir_);
  ASSERT_GT(child, 0);
  const std::string recording = dir_ + "/recording.txt";
  bool opened = WaitForText(recording, " menu 4\n", 40.0);
  if (opened) WaitMs(500);
  kill(child, SIGTERM);
  int status = 0;
  bool ended = WaitForChild(child, 20, &status);
  std::string lines = ReadFile(recording);
  ASSERT_TRUE(opened) << ReadFile(dir_ + "/game.log");
  ASSERT_TRUE(ended) << "a dialog waits for the player; " << lines;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir_ + "/game.log");
  size_t first = lines.find(" menu 4\n");
  EXPECT_NE(lines.find(" menu 4\n", first + 1), std::string::npos)
      << "the second dialog; " << lines;
}

// Every output of a timed run on a full disk: the run says which file and fails.
TEST_F(EndingTest, AnOutputThatCannotBeWrittenFailsTheRun) {
  for (const char* option : {"--stats-out", "--state-out", "--events-out", "--record"}) {
    SCOPED_TRACE(option);
    Program program(Command(ZORVITES_BUILD_DATA, {"--run-for", "1", option, "/dev/full"}),
                    dir_ + "/full.log");
    ASSERT_TRUE(program.WaitForExit(30.0)) << program.Log();
    EXPECT_FALSE(program.ExitedCleanly()) << program.Describe();
    EXPECT_NE(program.Log().find("cannot write '/dev/full': No space left on device"),
              std::string::npos)
        << program.Log();
  }
}

// An events file that cannot be made ends the program at its start, before its
// window opens, as in a scripted run.
TEST_F(EndingTest, AnEventsFileThatCannotBeMadeEndsTheProgramAtItsStart) {
  const std::string events = dir_ + "/no-folder/events.txt";
  Program program(Command(ZORVITES_BUILD_DATA, {"--events-out", events}), dir_ + "/events.log");
  ASSERT_TRUE(program.WaitForExit(30.0)) << "the window opened; " << program.Log();
  EXPECT_FALSE(program.ExitedCleanly()) << program.Describe();
  EXPECT_NE(program.Log().find("cannot write '" + events + "': No such file or directory"),
            std::string::npos)
      << program.Log();
}

}  // namespace
