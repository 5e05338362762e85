// The window tests' fixture: the display check that fails or skips, and the
// test's temporary folder.
#include "window_fixture.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace window_run {

namespace fs = std::filesystem;

namespace {

// Whether the variable `name` is set to something other than "", "0" or "false".
bool Enabled(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return false;
  // Copied into a string so that the comparisons below look at characters and not at pointers.
  std::string text = value;
  return !text.empty() && text != "0" && text != "false";
}

}  // namespace

// The specific variable is looked at first, so it is the one named when both are set. A value of 0
// there does not cancel CI: with ZORVITES_REQUIRE_DISPLAY=0 and CI=true the result is "CI=true".
std::string DisplayPromisedBy() {
  if (Enabled("ZORVITES_REQUIRE_DISPLAY"))
    return "ZORVITES_REQUIRE_DISPLAY=" + std::string(std::getenv("ZORVITES_REQUIRE_DISPLAY"));
  if (Enabled("CI")) return "CI=" + std::string(std::getenv("CI"));
  return "";
}

std::string DisplayProblem() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return "DISPLAY is not set";
  std::string display = "DISPLAY=" + std::string(name);
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return display + " cannot be tried: " + SDL_GetError();
  // The tests themselves need nothing of Xlib but a connection that opens.
  auto open = reinterpret_cast<void* (*)(const char*)>(SDL_LoadFunction(x11, "XOpenDisplay"));
  auto close = reinterpret_cast<int (*)(void*)>(SDL_LoadFunction(x11, "XCloseDisplay"));
  // Both functions must be found before a connection is opened, so one that opens can also be
  // closed.
  void* connection = (open && close) ? open(name) : nullptr;
  if (connection) close(connection);
  // The function pointers end with the library, so the close comes first; from here on connection
  // serves only as a yes or no.
  SDL_UnloadObject(x11);
  return connection ? "" : display + " cannot be opened";
}

// GTEST_SKIP and FAIL return from this function alone, so a caller has to return by itself, as
// SetUp does.
void WindowFixture::SkipOrFail(const std::string& why) {
  std::string promise = DisplayPromisedBy();
  if (promise.empty()) GTEST_SKIP() << why;
  FAIL() << why << "; this run promised a display (" << promise
         << "), so the test fails instead of skipping. ctest and scripts/xvfb-wrap run the"
            " window tests inside a private X server.";
}

void WindowFixture::SetUp() {
  std::string problem = DisplayProblem();
  if (!problem.empty()) {
    SkipOrFail("no X display for the window tests: " + problem);
    return;
  }
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error);
  if (error) temp = "/tmp";
  std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
  std::string pattern = (temp / ("zorvites-" + suite + "-XXXXXX")).string();
  // mkdtemp overwrites the six X in place, so pattern then holds the real name. dir_ is set only
  // once the folder exists.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a folder like " << pattern;
  dir_ = pattern;
}

void WindowFixture::TearDown() {
  // GoogleTest runs TearDown even after SetUp skipped or failed; dir_ is then still empty and
  // there is nothing to remove.
  if (dir_.empty()) return;
  std::error_code error;
  fs::remove_all(dir_, error);
  EXPECT_FALSE(error) << "cannot remove " << dir_ << ": " << error.message();
}

std::vector<std::string> WindowFixture::Command(const std::vector<std::string>& extra,
                                                const std::string& configDir) const {
  const std::string& config = configDir.empty() ? dir_ : configDir;
  std::vector<std::string> args = {ZORVITES_EXE, "--data-dir", ZORVITES_BUILD_DATA, "--config-dir",
                                   config,       "--no-midi",  "--scale",           "1"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

}  // namespace window_run
