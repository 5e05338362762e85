// The program in a real window under Xvfb: it opens with its menu bar, a menu
// item chosen with the mouse reaches the window procedure, and closing the
// window from outside ends the program cleanly.
#include <SDL.h>
#include <gtest/gtest.h>
// After gtest: Xlib defines macros (Bool, Status, None) that must not reach it.
#include <X11/Xlib.h>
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

namespace {

using Clock = std::chrono::steady_clock;

void Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell command and returns what it printed.
std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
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
  bool Running() {
    if (done_ || pid_ <= 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
    return !done_;
  }
  // Waits up to `seconds` for the program to end; true when it ended.
  bool WaitForExit(double seconds) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Running() && Clock::now() < until) Pause(20);
    return !Running();
  }
  bool ExitedCleanly() const { return done_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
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

// The X id of the program's visible window, or "" after `seconds`.
std::string FindWindow(double seconds) {
  auto until = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < until) {
    std::string ids =
        Capture("xdotool search --onlyvisible --name '^Zorvex: Kelmorath' 2>/dev/null");
    if (!ids.empty()) return ids.substr(0, ids.find('\n'));
    Pause(100);
  }
  return "";
}

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Rgb;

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
bool Screenshot(const std::string& window, const std::string& path, Image* image) {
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
};

// Groups the positions where `marked` holds into spans, bridging gaps up to maxGap.
std::vector<Span> Spans(const std::vector<bool>& marked, int maxGap) {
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

// The menu bar: a band of one light colour at the top of the window with dark
// labels on it. Fills its height and the labels' columns.
bool FindMenuBar(const Image& image, int* height, std::vector<Span>* labels) {
  if (image.Width < 100 || image.Height < 100) return false;
  unsigned background = image.Color(2, 2);
  if (((background >> 16) & 0xFF) < 200) return false;
  int bar = 0;
  while (bar < image.Height && image.Color(2, bar) == background) ++bar;
  if (bar < 12 || bar > 100) return false;
  std::vector<bool> dark(size_t(image.Width), false);
  for (int x = 0; x < image.Width; ++x) {
    for (int y = 0; y < bar; ++y) dark[size_t(x)] = dark[size_t(x)] || image.Dark(x, y);
  }
  *height = bar;
  *labels = Spans(dark, 6);
  return labels->size() >= 3;
}

// The rows of the items of the drop-down opened under the label at labelX: the
// drop-down is the block of one light colour that starts below the bar.
std::vector<Span> DropDownItems(const Image& image, int barHeight, int labelX, int* textX) {
  int top = barHeight + 2;
  unsigned background = image.Color(labelX, top);
  if (((background >> 16) & 0xFF) < 200) return {};
  int left = labelX;
  while (left > 0 && image.Color(left - 1, top) == background) --left;
  int right = labelX;
  while (right + 1 < image.Width && image.Color(right + 1, top) == background) ++right;
  int bottom = top;
  while (bottom < image.Height && image.Color(left + 1, bottom) == background) ++bottom;
  std::vector<bool> text(size_t(image.Height), false);
  for (int y = top; y < bottom; ++y) {
    for (int x = left + 2; x < right - 2; ++x)
      text[size_t(y)] = text[size_t(y)] || image.Dark(x, y);
  }
  *textX = left + (right - left) / 4;
  return Spans(text, 2);
}

// Asks the window to close as a window manager would: WM_DELETE_WINDOW.
bool SendDeleteWindow(const std::string& window) {
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return false;
  auto open = reinterpret_cast<Display* (*)(const char*)>(SDL_LoadFunction(x11, "XOpenDisplay"));
  auto atom =
      reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(SDL_LoadFunction(x11, "XInternAtom"));
  auto send = reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(
      SDL_LoadFunction(x11, "XSendEvent"));
  auto flush = reinterpret_cast<int (*)(Display*)>(SDL_LoadFunction(x11, "XFlush"));
  auto closeDisplay = reinterpret_cast<int (*)(Display*)>(SDL_LoadFunction(x11, "XCloseDisplay"));
  Display* display = (open && atom && send && flush && closeDisplay) ? open(nullptr) : nullptr;
  bool sent = false;
  if (display) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(std::stoul(window));
    event.xclient.message_type = atom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    sent = send(display, event.xclient.window, False, NoEventMask, &event) != 0;
    flush(display);
    closeDisplay(display);
  }
  SDL_UnloadObject(x11);
  return sent;
}

void Click(const std::string& window, int x, int y) {
  std::string move =
      "xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
  ASSERT_EQ(std::system(move.c_str()), 0);
  Pause(300);
  ASSERT_EQ(std::system("xdotool click 1"), 0);
  Pause(500);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    char pattern[] = "/tmp/zorvites-window-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::vector<std::string> Command(const std::vector<std::string>& extra) const {
    std::vector<std::string> args = {ZORVITES_EXE,   "--data-dir", ZORVITES_BUILD_DATA,
                                     "--config-dir", dir_,         "--no-midi",
                                     "--scale",      "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  // Waits for the window and a screenshot of it that shows the menu bar.
  void OpenAndFindBar(Program& program, std::string* window, int* barHeight,
                      std::vector<Span>* labels, Image* shot) {
    ASSERT_TRUE(program.Started());
    *window = FindWindow(20.0);
    ASSERT_FALSE(window->empty()) << "no window appeared; " << program.Describe();
    auto until = Clock::now() + std::chrono::seconds(10);
    bool found = false, taken = false;
    while (!found && Clock::now() < until && program.Running()) {
      Pause(200);
      taken = Screenshot(*window, dir_ + "/shot.ppm", shot);
      found = taken && FindMenuBar(*shot, barHeight, labels);
    }
    ASSERT_TRUE(found) << "no menu bar on the window (" << (taken ? "seen" : "no screenshot")
                       << ", " << shot->Width << "x" << shot->Height << "); " << program.Describe();
  }

  std::string dir_;
};

TEST_F(WindowTest, OpensWithMenuBarTakesMenuCommandsAndClosesCleanly) {
  // A window with its menu bar; "Exit" chosen from the Game menu with the
  // mouse reaches the window procedure, which ends the program.
  {
    Program program(Command({}), dir_ + "/menu.log");
    std::string window;
    int bar = 0;
    std::vector<Span> labels;
    Image shot;
    ASSERT_NO_FATAL_FAILURE(OpenAndFindBar(program, &window, &bar, &labels, &shot));
    ASSERT_GE(labels.size(), 3u);
    EXPECT_LT(labels.front().Begin, 30) << "the first menu starts at the left";
    EXPECT_GT(labels.back().End, shot.Width - 40) << "the help menu sits at the right end";

    ASSERT_NO_FATAL_FAILURE(Click(window, labels.front().Middle(), bar / 2));
    int textX = 0;
    std::vector<Span> items;
    ASSERT_TRUE(Screenshot(window, dir_ + "/open.ppm", &shot));
    items = DropDownItems(shot, bar, labels.front().Middle(), &textX);
    ASSERT_GE(items.size(), 5u) << "the Game menu did not open";
    ASSERT_TRUE(program.Running()) << program.Describe();
    ASSERT_NO_FATAL_FAILURE(Click(window, textX, items.back().Middle()));
    EXPECT_TRUE(program.WaitForExit(10.0)) << "Exit did not end the program";
    EXPECT_TRUE(program.ExitedCleanly()) << program.Describe();
  }
  // Closing the window destroys it and ends the program with status 0, after
  // the program has written its run's figures.
  {
    std::string stats = dir_ + "/stats.txt";
    Program program(Command({"--stats-out", stats}), dir_ + "/close.log");
    std::string window;
    int bar = 0;
    std::vector<Span> labels;
    Image shot;
    ASSERT_NO_FATAL_FAILURE(OpenAndFindBar(program, &window, &bar, &labels, &shot));
    ASSERT_TRUE(program.Running()) << program.Describe();
    ASSERT_TRUE(SendDeleteWindow(window));
    EXPECT_TRUE(program.WaitForExit(10.0)) << "closing the window did not end the program";
    EXPECT_TRUE(program.ExitedCleanly()) << program.Describe();
    std::string figures = ReadFile(stats);
    long ticks = 0;
    EXPECT_EQ(std::sscanf(figures.c_str(), "ticks %ld", &ticks), 1) << figures;
    EXPECT_GT(ticks, 0) << figures;
  }
}

}  // namespace
