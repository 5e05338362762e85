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

#include "window_fixture.h"
#include "window_run.h"

namespace {

using namespace window_run;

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

class WindowTest : public WindowFixture {
 protected:
  // Waits for the window and a screenshot of it that shows the menu bar.
  void OpenAndFindBar(Program& program, std::string* window, int* barHeight,
                      std::vector<Span>* labels, Image* shot) {
    ASSERT_TRUE(program.Started());
    *window = FindWindow(20.0);
    ASSERT_FALSE(window->empty()) << "no window appeared; " << program.Describe();
    auto until = Clock::now() + std::chrono::seconds(10);
    bool found = false, taken = false;
    while (!found && Clock::now() < until && program.Running()) {
      WaitMs(200);
      taken = Screenshot(*window, dir_ + "/shot.ppm", shot);
      found = taken && FindMenuBar(*shot, barHeight, labels);
    }
    ASSERT_TRUE(found) << "no menu bar on the window (" << (taken ? "seen" : "no screenshot")
                       << ", " << shot->Width << "x" << shot->Height << "); " << program.Describe();
  }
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
    // The drop-down shows at the next frame drawn, which a busy machine delays.
    int textX = 0;
    std::vector<Span> items;
    auto until = Clock::now() + std::chrono::seconds(8);
    while (items.size() < 5 && Clock::now() < until) {
      if (Screenshot(window, dir_ + "/open.ppm", &shot))
        items = DropDownItems(shot, bar, labels.front().Middle(), &textX);
      if (items.size() < 5) WaitMs(200);
    }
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

// With no display to open, SDL would fall back to a driver that shows
// nothing and the game would run on unseen; it ends with a message instead.
TEST_F(WindowTest, WithoutADisplayEndsWithAMessage) {
  std::string display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string waylandValue = wayland ? wayland : "";
  setenv("DISPLAY", ":4095", 1);  // no such server
  unsetenv("WAYLAND_DISPLAY");
  Program program(Command({}), dir_ + "/nodisplay.log");
  setenv("DISPLAY", display.c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", waylandValue.c_str(), 1);
  ASSERT_TRUE(program.Started());
  ASSERT_TRUE(program.WaitForExit(30.0)) << "the game ran on without a display";
  EXPECT_FALSE(program.ExitedCleanly()) << program.Describe();
  EXPECT_NE(program.Log().find("no X11 or Wayland display"), std::string::npos)
      << program.Describe();
}

}  // namespace
