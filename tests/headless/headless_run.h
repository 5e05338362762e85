// Runs the program on a script in a fresh temporary folder and reads back what
// the run wrote: exit status, stderr, the state JSON, the event lines.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace headless {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A temporary folder, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir() {
    auto pattern = (std::filesystem::temp_directory_path() / "zorvites-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Result {
  int ExitStatus = -1;  // -1: killed by a signal
  std::string Stderr;
  std::string Stdout;
};

// A program started by LaunchProgram and not yet waited for.
struct Launched {
  pid_t Pid = -1;
  std::filesystem::path Out, Err;
};

// Starts `args` in `workDir` with ZORVITES_DATA unset, then the NAME=value
// pairs of `environment` set; stdout and stderr go to files. A run still going
// after `limitSeconds` (0: no limit) is killed.
inline Launched LaunchProgram(const std::vector<std::string>& args,
                              const std::filesystem::path& workDir,
                              const std::vector<std::string>& environment = {},
                              unsigned limitSeconds = 0) {
  Launched launched{-1, workDir / ".stdout", workDir / ".stderr"};
  launched.Pid = fork();
  if (launched.Pid == 0) {
    if (chdir(workDir.c_str()) != 0) _exit(126);
    unsetenv("ZORVITES_DATA");
    for (const std::string& pair : environment) putenv(strdup(pair.c_str()));
    if (!freopen(launched.Out.c_str(), "w", stdout) || !freopen(launched.Err.c_str(), "w", stderr))
      _exit(126);
    std::vector<char*> argv;
    std::string exe = ZORVITES_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (limitSeconds) alarm(limitSeconds);  // kept across exec: ends a run that hangs
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  return launched;
}

// Waits for a launched program to end; its stdout and stderr are kept. A
// program killed by a signal counts as killed.
inline Result WaitForProgram(const Launched& launched) {
  Result result;
  int status = 0;
  if (launched.Pid > 0 && waitpid(launched.Pid, &status, 0) == launched.Pid && WIFEXITED(status)) {
    result.ExitStatus = WEXITSTATUS(status);
  }
  result.Stdout = ReadFile(launched.Out);
  result.Stderr = ReadFile(launched.Err);
  std::filesystem::remove(launched.Out);
  std::filesystem::remove(launched.Err);
  return result;
}

// Runs `args` as LaunchProgram starts them and waits for the end.
inline Result RunProgram(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                         const std::vector<std::string>& environment = {},
                         unsigned limitSeconds = 0) {
  return WaitForProgram(LaunchProgram(args, workDir, environment, limitSeconds));
}

// A data folder at `folder` that links every file the build made, so that a
// test can replace one of them; returns its path.
inline std::string LinkBuiltData(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  for (const auto& entry : fs::recursive_directory_iterator(ZORVITES_BUILD_DATA)) {
    fs::path to = folder / fs::relative(entry.path(), ZORVITES_BUILD_DATA);
    if (entry.is_directory()) fs::create_directories(to);
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), to);
  }
  return folder.string();
}

// One scripted run: the script and the options go in, the outputs come out.
struct ScriptedRun {
  TempDir Dir;
  Result Program;
  nlohmann::json State;
  std::vector<std::string> Events;
  unsigned LimitSeconds = 0;             // a run still going after this is killed (0: no limit)
  std::vector<std::string> Environment;  // NAME=value pairs set for the run

  std::filesystem::path StatePath() const { return Dir.Path() / "state.json"; }
  std::filesystem::path EventsPath() const { return Dir.Path() / "events.txt"; }
  std::filesystem::path ScreenshotPath() const { return Dir.Path() / "frame.png"; }

  // Runs `script` headless with a private settings folder and the built data;
  // `extra` options follow the standard ones.
  void Start(const std::string& script, const std::vector<std::string>& extra = {}) {
    Launch(script, extra);
    Finish();
  }

  // Starts the run as Start does, without waiting for it.
  void Launch(const std::string& script, const std::vector<std::string>& extra = {}) {
    WriteFile(Dir.Path() / "script.txt", script);
    std::vector<std::string> args = {"--headless",  "--script",         "script.txt",
                                     "--state-out", "state.json",       "--events-out",
                                     "events.txt",  "--config-dir",     "config",
                                     "--data-dir",  ZORVITES_BUILD_DATA};
    args.insert(args.end(), extra.begin(), extra.end());
    running_ = LaunchProgram(args, Dir.Path(), Environment, LimitSeconds);
  }

  // Waits for a launched run to end and reads what it wrote.
  void Finish() {
    Program = WaitForProgram(running_);
    running_ = Launched();
    std::string state = ReadFile(StatePath());
    State = nlohmann::json::parse(state, nullptr, false);
    std::istringstream lines(ReadFile(EventsPath()));
    Events.clear();
    for (std::string line; std::getline(lines, line);) Events.push_back(line);
  }

  // The event lines of one kind ("sound", "msgbox", ...).
  std::vector<std::string> EventsOf(const std::string& kind) const {
    std::vector<std::string> found;
    for (const std::string& line : Events) {
      size_t blank = line.find(' ');
      if (blank != std::string::npos && line.compare(blank + 1, kind.size() + 1, kind + " ") == 0) {
        found.push_back(line);
      }
    }
    return found;
  }

 private:
  Launched running_;
};

}  // namespace headless
