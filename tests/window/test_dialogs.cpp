// The dialogs in a real window under Xvfb: the High Scores dialog opens from
// the menu over the game, lists the table of the settings file in its two list
// boxes, and closes with Enter or with a click on OK, writing nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

// The program as a child in its own process group; killed if still running at the end.
class Program {
 public:
  Program(const std::vector<std::string>& args, const std::string& log) : log_(log) {
    pid_ = fork();
    if (pid_ != 0) return;
    setpgid(0, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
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
  bool Running() {
    if (done_ || pid_ <= 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
    return !done_;
  }
  bool WaitForExit(double seconds) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Running() && Clock::now() < until) Pause(20);
    return !Running();
  }
  bool ExitedCleanly() const { return done_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
  std::string Log() const { return ReadFile(log_); }

 private:
  std::string log_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool done_ = false;
};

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
};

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
  int Size() const { return End - Begin; }
};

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

// The two list boxes of the High Scores dialog as the screenshot shows them:
// white areas side by side at the top left of the window, and the text lines
// in each.
struct ScoreLists {
  Span Rows{0, 0};     // the rows of both lists
  Span Names{0, 0};    // the columns of the names list
  Span Scores{0, 0};   // the columns of the scores list
  int NameLines = 0;
  int ScoreLines = 0;
};

// Rows in which most of the left part of the window is pure white: only the
// dialog's list boxes are, never the game's scene.
Span WhiteRows(const Image& image, int width) {
  std::vector<bool> white(size_t(image.Height), false);
  for (int y = 0; y < image.Height; ++y) {
    int count = 0;
    for (int x = 0; x < width; ++x) count += image.White(x, y);
    white[size_t(y)] = count >= width * 2 / 3;
  }
  std::vector<Span> rows = Spans(white, 0);
  Span best{0, 0};
  for (const Span& span : rows) {
    if (span.Size() > best.Size()) best = span;
  }
  return best;
}

// Inside a list box only text is other than white.
int TextLines(const Image& image, const Span& rows, const Span& columns) {
  std::vector<bool> dark(size_t(image.Height), false);
  for (int y = rows.Begin; y < rows.End; ++y) {
    for (int x = columns.Begin + 1; x < columns.End - 1; ++x) {
      dark[size_t(y)] = dark[size_t(y)] || !image.White(x, y);
    }
  }
  return int(Spans(dark, 1).size());
}

bool FindScoreLists(const Image& image, ScoreLists* lists) {
  const int width = std::min(image.Width, 420);
  lists->Rows = WhiteRows(image, width);
  if (lists->Rows.Size() < 60) return false;
  std::vector<bool> white(size_t(width), false);
  for (int x = 0; x < width; ++x) {
    int count = 0;
    for (int y = lists->Rows.Begin; y < lists->Rows.End; ++y) count += image.White(x, y);
    white[size_t(x)] = count >= lists->Rows.Size() / 4;  // a column of digits is mostly text
  }
  std::vector<Span> columns;
  for (const Span& span : Spans(white, 0)) {
    if (span.Size() >= 60) columns.push_back(span);
  }
  if (columns.size() != 2) return false;
  lists->Names = columns[0];
  lists->Scores = columns[1];
  lists->NameLines = TextLines(image, lists->Rows, lists->Names);
  lists->ScoreLines = TextLines(image, lists->Rows, lists->Scores);
  return true;
}

class DialogWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    char pattern[] = "/tmp/zorvites-dialogs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::vector<std::string> Command() const {
    return {ZORVITES_EXE, "--data-dir", ZORVITES_BUILD_DATA, "--config-dir", dir_,
            "--no-midi",  "--scale",    "1"};
  }

  // Waits for the program's window; "" when none appears.
  static std::string FindWindow(double seconds) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      std::string ids =
          Capture("xdotool search --onlyvisible --name '^Zorvex: Kelmorath' 2>/dev/null");
      if (!ids.empty()) return ids.substr(0, ids.find('\n'));
      Pause(100);
    }
    return "";
  }

  void Keys(const std::string& keys) {
    ASSERT_EQ(std::system(("xdotool key --delay 150 " + keys).c_str()), 0);
    Pause(600);
  }

  // Screenshots until the lists appear (or, with `shown` false, are gone).
  bool WaitForLists(const std::string& window, bool shown, ScoreLists* lists) {
    auto until = Clock::now() + std::chrono::seconds(8);
    Image image;
    while (Clock::now() < until) {
      if (Screenshot(window, dir_ + "/shot.ppm", &image) && FindScoreLists(image, lists) == shown)
        return true;
      Pause(200);
    }
    return false;
  }

  std::string dir_;
};

TEST_F(DialogWindowTest, HighScoresShowsTheTableAndClosesWithEnterOrOk) {
  const std::string table = "[Scores]\nHigh1=5000, Ann\nHigh2=4000, Bob\nHigh3=3000, Carol\n";
  std::ofstream(dir_ + "/Zorvites.ini", std::ios::binary) << table;
  Program program(Command(), dir_ + "/program.log");
  std::string window = FindWindow(20.0);
  ASSERT_FALSE(window.empty()) << "no window appeared; " << program.Log();
  Pause(1500);
  // The keyboard follows the pointer on a display without a window manager.
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
  ScoreLists lists;
  ASSERT_TRUE(WaitForLists(window, false, &lists)) << "the game alone shows no list boxes";

  Keys("alt+g h");  // Game, High Scores...
  ASSERT_TRUE(WaitForLists(window, true, &lists)) << "no High Scores dialog; " << program.Log();
  EXPECT_LT(lists.Names.Begin, 30) << "at the left of the client area";
  EXPECT_GT(lists.Names.Size(), lists.Scores.Size()) << "names 120 units wide, scores 112";
  EXPECT_EQ(lists.NameLines, 3) << "Ann, Bob, Carol and seven empty names";
  EXPECT_EQ(lists.ScoreLines, 10) << "ten scores";

  Keys("Return");
  EXPECT_TRUE(WaitForLists(window, false, &lists)) << "Enter did not close the dialog";
  ASSERT_TRUE(program.Running()) << program.Log();

  Keys("alt+g h");
  ScoreLists again;
  ASSERT_TRUE(WaitForLists(window, true, &again)) << "the dialog did not open again";
  // OK lies at 92..142 x 108..122 dialog units; the lists start at 4 x 13 units
  // and the scores list at 124 units across, and they are 95 units high.
  double unitX = double(again.Scores.Begin - again.Names.Begin) / 120.0;
  double unitY = double(again.Rows.Size()) / 95.0;
  int okX = again.Names.Begin + int((117 - 4) * unitX);
  int okY = again.Rows.Begin + int((115 - 13) * unitY);
  std::string click = "xdotool mousemove --window " + window + " " + std::to_string(okX) + " " +
                      std::to_string(okY) + " sleep 0.3 click 1";
  ASSERT_EQ(std::system(click.c_str()), 0);
  EXPECT_TRUE(WaitForLists(window, false, &lists)) << "a click on OK did not close the dialog";

  EXPECT_EQ(ReadFile(dir_ + "/Zorvites.ini"), table) << "looking at the table writes nothing";
  ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 250 400").c_str()), 0);
  Keys("alt+g e");  // Exit
  EXPECT_TRUE(program.WaitForExit(10.0)) << program.Log();
  EXPECT_TRUE(program.ExitedCleanly()) << program.Log();
}

}  // namespace
