// The real joystick service over SDL's virtual sticks: ids for sticks plugged
// in before and during the run, positions, and the messages a captured stick
// posts (moves only on a change of x or y, button presses), with the ids
// handed on when a stick is unplugged.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "host/mmsystem.h"
#include "host/sdl/joysticks.h"
#include "virtual_device.h"

namespace {

using host::sdl::Joysticks;

struct Posted {
  HWND Window;
  UINT Message;
  WPARAM WParam;
  LPARAM LParam;
};

std::vector<Posted>& Messages() {
  static std::vector<Posted> messages;
  return messages;
}

void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Messages().push_back({window, message, wParam, lParam});
}

// A virtual stick with three axes and four buttons (too few for SDL to map it
// as a game controller), held open by the test.
struct VirtualStick : VirtualDevice {
  VirtualStick() : VirtualDevice(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 3, 4, 0) {}
};

class SdlJoysticks : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages().clear();
    const char* error = nullptr;
    ASSERT_TRUE(sticks_.Start(&error)) << (error ? error : "");
  }
  void TearDown() override { sticks_.Stop(); }

  // Lets SDL turn the sticks' changes into events and hands them all over.
  void Pump() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) sticks_.HandleEvent(event);
  }

  UINT X(UINT id) {
    JOYINFO info{};
    return sticks_.Position(id, &info) ? info.wXpos : 0xFFFFFFFF;
  }

  Joysticks sticks_{Record};
  int window_ = 0;
  HWND Window() { return &window_; }
};

TEST_F(SdlJoysticks, SticksGetIdsInPlugOrderAndReportCentredPositions) {
  EXPECT_EQ(sticks_.Count(), 2u) << "joystick support without a stick plugged in";
  JOYINFO info{};
  EXPECT_FALSE(sticks_.Position(0, &info)) << "no stick answers yet";

  {  // the sticks are unplugged before the service stops
    VirtualStick first;
    ASSERT_TRUE(first.Ok()) << SDL_GetError();
    Pump();
    ASSERT_TRUE(sticks_.Position(0, &info));
    EXPECT_EQ(info.wXpos, 32768u);
    EXPECT_EQ(info.wYpos, 32768u);
    EXPECT_FALSE(sticks_.Position(1, &info));

    VirtualStick second;
    Pump();
    EXPECT_TRUE(sticks_.Position(1, &info));
    EXPECT_FALSE(sticks_.Position(2, &info)) << "only ids 0 and 1";

    first.Axis(0, -32768);
    second.Axis(0, 32767);
    Pump();
    EXPECT_EQ(X(0), 0u);
    EXPECT_EQ(X(1), 65535u);
    EXPECT_TRUE(Messages().empty()) << "nothing is sent without a capture";
  }

  sticks_.Stop();
  EXPECT_EQ(sticks_.Count(), 0u);
  EXPECT_FALSE(sticks_.Position(0, &info));
}

TEST_F(SdlJoysticks, CapturedStickSendsChangesAndButtonPresses) {
  VirtualStick stick;
  ASSERT_TRUE(stick.Ok()) << SDL_GetError();
  Pump();
  sticks_.Capture(Window(), 0);

  stick.Axis(0, 32767);
  Pump();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Window, Window());
  EXPECT_EQ(Messages()[0].Message, UINT(MM_JOY1MOVE));
  EXPECT_EQ(LOWORD(Messages()[0].LParam), 65535);
  EXPECT_EQ(HIWORD(Messages()[0].LParam), 32768);

  stick.Axis(2, 1000);  // an axis the game does not read
  Pump();
  EXPECT_EQ(Messages().size(), 1u) << "no message without a change of x or y";

  stick.Axis(1, -32768);
  Pump();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(LOWORD(Messages()[1].LParam), 65535);
  EXPECT_EQ(HIWORD(Messages()[1].LParam), 0);

  stick.Button(2, true);
  Pump();
  stick.Button(2, false);
  Pump();
  ASSERT_EQ(Messages().size(), 3u) << "a press sends one message, a release none";
  EXPECT_EQ(Messages()[2].Message, UINT(MM_JOY1BUTTONDOWN));
  EXPECT_EQ(Messages()[2].WParam, WPARAM(0x400 | 0x4)) << "button 3 changed and held";
}

TEST_F(SdlJoysticks, CaptureWaitsForAStickAndFollowsItsId) {
  sticks_.Capture(Window(), 1);  // chosen before any stick is there
  VirtualStick first, second, third;
  ASSERT_TRUE(first.Ok() && second.Ok() && third.Ok()) << SDL_GetError();
  Pump();

  second.Axis(0, -32768);
  third.Axis(0, -32768);
  Pump();
  ASSERT_EQ(Messages().size(), 1u) << "the second stick has id 1; the third waits";
  EXPECT_EQ(Messages()[0].Message, UINT(MM_JOY2MOVE));
  EXPECT_EQ(LOWORD(Messages()[0].LParam), 0);

  second.Unplug();
  Pump();
  third.Axis(0, 0);
  Pump();
  ASSERT_EQ(Messages().size(), 2u) << "the waiting stick takes the freed id and its capture";
  EXPECT_EQ(Messages()[1].Message, UINT(MM_JOY2MOVE));
  EXPECT_EQ(LOWORD(Messages()[1].LParam), 32768);

  first.Button(0, true);
  Pump();
  EXPECT_EQ(Messages().size(), 2u) << "joystick 1 is not captured";
}

}  // namespace
