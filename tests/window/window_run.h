// What the window tests share: the program run as a child under Xvfb, the
// window found and clicked with xdotool, screenshots read back as RGB.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/host.h"

namespace window_run {

using Clock = std::chrono::steady_clock;

inline void WaitMs(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// True once the file at `path` holds `text`; false after `seconds`.
inline bool WaitForText(const std::string& path, const std::string& text, double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    if (ReadFile(path).find(text) != std::string::npos) return true;
    WaitMs(50);
  }
  return false;
}

// Waits for the forked child `pid` to end and takes its wait status. After
// `seconds` the child and its process group are killed and false is returned.
inline bool WaitForChild(pid_t pid, int seconds, int* status) {
  auto until = Clock::now() + std::chrono::seconds(seconds);
  while (waitpid(pid, status, WNOHANG) == 0) {
    if (Clock::now() > until) {
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      waitpid(pid, status, 0);
      return false;
    }
    WaitMs(50);
  }
  return true;
}

// Runs a shell command and returns what it printed.
inline std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

// A window's or the screen's size in pixels.
struct Geometry {
  int Width = 0;
  int Height = 0;
};

// The size of `window` (an X window id) as xdotool reports it; zero when unknown.
inline Geometry WindowGeometry(const std::string& window) {
  std::string text = Capture("xdotool getwindowgeometry " + window + " 2>/dev/null");
  Geometry geometry;
  size_t at = text.find("Geometry: ");
  if (at != std::string::npos) {
    std::sscanf(text.c_str() + at, "Geometry: %dx%d", &geometry.Width, &geometry.Height);
  }
  return geometry;
}

// The program as a child in its own process group, so that a message box it
// forks dies with it. Whatever is still running at the end is killed.
class Program {
 public:
  Program(const std::vector<std::string>& args, const std::string& log) : log_(log) {
    pid_ = fork();
    if (pid_ != 0) return;
    setpgid(0, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The X and GL libraries under a real window are unloaded at exit with
    // blocks still held, which the leak checker can then name no library for;
    // the program's own code is leak-checked by the unit and headless suites.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(log.c_str(), "a", stderr))
      _exit(126);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ~Program() {
    if (Running()) {
      kill(-pid_, SIGKILL);
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  bool Running() {
    if (done_ || pid_ <= 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
    return !done_;
  }
  // Waits up to `seconds` for the program to end; true when it ended.
  bool WaitForExit(double seconds) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Running() && Clock::now() < until) WaitMs(20);
    return !Running();
  }
  bool ExitedCleanly() const { return done_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
  // What the program printed so far.
  std::string Log() const { return ReadFile(log_); }
  std::string Describe() const {
    std::string how = !done_               ? "still running"
                      : WIFEXITED(status_) ? "exit status " + std::to_string(WEXITSTATUS(status_))
                                           : "signal " + std::to_string(WTERMSIG(status_));
    return how + "; its output:\n" + ReadFile(log_);
  }

 private:
  std::string log_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool done_ = false;
};

// In a child forked by a test that runs the program's own start-up and WinMain
// there: its own process group, no sound device, stderr in dir/game.log, and
// the options of a recorded game with its settings in dir/config.
inline HostOptions ForkedGameOptions(const std::string& dir) {
  setpgid(0, 0);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!std::freopen((dir + "/game.log").c_str(), "w", stderr)) _exit(126);
  setvbuf(stderr, nullptr, _IONBF, 0);  // _exit flushes nothing
  HostOptions options;
  options.DataDir = ZORVITES_BUILD_DATA;
  options.ConfigDir = dir + "/config";
  options.NoMidi = true;
  options.Scale = 1;
  options.Record = dir + "/recording.txt";
  return options;
}

// The X id of the program's visible window, or "" after `seconds`.
inline std::string FindWindow(double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    std::string ids =
        Capture("xdotool search --onlyvisible --name '^Zorvex: Kelmorath' 2>/dev/null");
    if (!ids.empty()) return ids.substr(0, ids.find('\n'));
    WaitMs(100);
  }
  return "";
}

// The title of the window with X id `window`.
inline std::string WindowTitle(const std::string& window) {
  std::string name = Capture("xdotool getwindowname " + window + " 2>/dev/null");
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// Waits until the title satisfies `wanted`; returns the last title seen.
template <typename Wanted>
std::string WaitForTitle(const std::string& window, double seconds, Wanted wanted) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  std::string title = WindowTitle(window);
  while (!wanted(title) && Clock::now() < until) {
    WaitMs(100);
    title = WindowTitle(window);
  }
  return title;
}

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Rgb;

  const unsigned char* At(int x, int y) const {
    return &Rgb[(size_t(y) * size_t(Width) + size_t(x)) * 3];
  }
  bool White(int x, int y) const {
    const unsigned char* p = At(x, y);
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
  }
  unsigned Color(int x, int y) const {
    const unsigned char* p = &Rgb[(size_t(y) * size_t(Width) + size_t(x)) * 3];
    return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
  }
  bool Dark(int x, int y) const {
    const unsigned char* p = &Rgb[(size_t(y) * size_t(Width) + size_t(x)) * 3];
    return p[0] < 110 && p[1] < 110 && p[2] < 110;
  }
};

// A screenshot of one window, read from the PPM that imagemagick writes.
inline bool Screenshot(const std::string& window, const std::string& path, Image* image) {
  std::string command = "import -window " + window + " -depth 8 ppm:" + path + " 2>/dev/null";
  if (std::system(command.c_str()) != 0) return false;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> image->Width >> image->Height >> maxValue;
  in.get();
  if (!in || magic != "P6" || maxValue != 255 || image->Width <= 0 || image->Height <= 0) {
    return false;
  }
  image->Rgb.resize(size_t(image->Width) * size_t(image->Height) * 3);
  in.read(reinterpret_cast<char*>(image->Rgb.data()), std::streamsize(image->Rgb.size()));
  return bool(in);
}

struct Span {
  int Begin;
  int End;  // one past the last
  int Middle() const { return (Begin + End) / 2; }
  int Size() const { return End - Begin; }
};

// Groups the positions where `marked` holds into spans, bridging gaps up to maxGap.
inline std::vector<Span> Spans(const std::vector<bool>& marked, int maxGap) {
  std::vector<Span> spans;
  for (int i = 0; i < int(marked.size()); ++i) {
    if (!marked[size_t(i)]) continue;
    if (!spans.empty() && i - spans.back().End <= maxGap) {
      spans.back().End = i + 1;
    } else {
      spans.push_back({i, i + 1});
    }
  }
  return spans;
}

inline void Click(const std::string& window, int x, int y) {
  std::string move =
      "xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
  ASSERT_EQ(std::system(move.c_str()), 0);
  WaitMs(300);
  ASSERT_EQ(std::system("xdotool click 1"), 0);
  WaitMs(500);
}

}  // namespace window_run
