// Gamepads over SDL's virtual controllers: the left stick leaving its dead
// zone, the d-pad and the south button as key presses, pads plugged in and out
// during the run, nothing posted while a dialog has the keys, and a pad that
// is also a captured joystick steering and firing only once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "host/mmsystem.h"
#include "host/sdl/game_controllers.h"
#include "host/sdl/joysticks.h"
#include "host/window.h"
#include "virtual_device.h"

namespace {

using host::sdl::GameControllers;
using host::sdl::Joysticks;

struct Posted {
  UINT Message;
  WPARAM WParam;
};

std::vector<Posted>& Messages() {
  static std::vector<Posted> messages;
  return messages;
}

void RecordKey(UINT message, WPARAM wParam, LPARAM) { Messages().push_back({message, wParam}); }
void RecordJoystick(HWND, UINT message, WPARAM wParam, LPARAM) {
  Messages().push_back({message, wParam});
}

// The buttons and axes of SDL's mapping for a virtual controller.
constexpr int kButtonSouth = 0, kButtonEast = 1, kDpadLeft = 13, kDpadRight = 14;
constexpr int kAxisLeftX = 0, kAxisRightX = 2;

// A virtual device held open by the test: a pad SDL maps as a game
// controller, or a plain flight stick.
struct PadOrStick : VirtualDevice {
  explicit PadOrStick(bool pad)
      : VirtualDevice(pad ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_FLIGHT_STICK,
                      pad ? 6 : 2, pad ? 15 : 4, pad ? 1 : 0) {}
};

class SdlGameControllers : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages().clear();
    const char* error = nullptr;
    ASSERT_TRUE(pads_.Start(&error)) << (error ? error : "");
  }
  void TearDown() override {
    sticks_.Stop();
    pads_.Stop();
  }

  // Hands SDL's events over as the program does: the pads first, then the
  // joysticks; `drive` false as while a dialog is open.
  void Pump(bool drive = true) {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (!pads_.HandleEvent(event, drive)) sticks_.HandleEvent(event);
    }
  }

  // The keys posted since the last call.
  std::vector<WPARAM> TakeKeys() {
    std::vector<WPARAM> keys;
    for (const Posted& posted : Messages()) {
      EXPECT_EQ(posted.Message, UINT(WM_KEYDOWN)) << "only key presses";
      keys.push_back(posted.WParam);
    }
    Messages().clear();
    return keys;
  }

  GameControllers pads_{RecordKey};
  Joysticks sticks_{RecordJoystick};
  int window_ = 0;
};

TEST_F(SdlGameControllers, StickDpadAndSouthButtonPressKeys) {
  PadOrStick pad(true);
  ASSERT_TRUE(pad.Ok()) << SDL_GetError();
  ASSERT_TRUE(pad.IsController());
  Pump();
  ASSERT_EQ(pads_.Count(), 1);

  struct Step {
    const char* What;
    int Axis;   // -1: a button instead
    int Value;  // the axis value, or the button pressed and let go
    std::vector<WPARAM> Keys;
  };
  const int edge = GameControllers::kDeadZone;
  const Step steps[] = {
      {"stick far left", kAxisLeftX, -30000, {VK_LEFT}},
      {"further left is the same way", kAxisLeftX, -32768, {}},
      {"back to the centre stops nothing", kAxisLeftX, 0, {}},
      {"inside the dead zone to the right", kAxisLeftX, edge, {}},
      {"just out of it", kAxisLeftX, edge + 1, {VK_RIGHT}},
      {"straight across to the left", kAxisLeftX, -(edge + 1), {VK_LEFT}},
      {"inside the dead zone to the left", kAxisLeftX, -edge, {}},
      {"left again after the dead zone", kAxisLeftX, -20000, {VK_LEFT}},
      {"the right stick steers nothing", kAxisRightX, 32767, {}},
      {"d-pad right", -1, kDpadRight, {VK_RIGHT}},
      {"d-pad left", -1, kDpadLeft, {VK_LEFT}},
      {"south fires", -1, kButtonSouth, {VK_SPACE}},
      {"east does nothing", -1, kButtonEast, {}},
  };
  for (const Step& step : steps) {
    if (step.Axis >= 0) {
      pad.Axis(step.Axis, Sint16(step.Value));
    } else {
      pad.Press(step.Value);
    }
    Pump();
    EXPECT_EQ(TakeKeys(), step.Keys) << step.What;
  }
}

TEST_F(SdlGameControllers, PadsComeAndGoDuringTheRun) {
  pads_.Stop();
  PadOrStick early(true);  // plugged in before the service starts
  ASSERT_TRUE(early.Ok()) << SDL_GetError();
  const char* error = nullptr;
  ASSERT_TRUE(pads_.Start(&error)) << (error ? error : "");
  Pump();
  EXPECT_EQ(pads_.Count(), 1) << "a pad already there is opened once";

  {
    PadOrStick late(true);
    Pump();
    EXPECT_EQ(pads_.Count(), 2);
    late.Press(kButtonSouth);
    early.Axis(kAxisLeftX, 30000);
    Pump();
    EXPECT_EQ(TakeKeys(), (std::vector<WPARAM>{VK_SPACE, VK_RIGHT}));
  }
  Pump();
  EXPECT_EQ(pads_.Count(), 1) << "the unplugged pad is closed";

  early.Unplug();
  Pump();
  EXPECT_EQ(pads_.Count(), 0);
  PadOrStick again(true);
  Pump();
  again.Press(kDpadLeft);
  Pump();
  EXPECT_EQ(TakeKeys(), std::vector<WPARAM>{VK_LEFT}) << "a pad plugged in again steers";
}

TEST_F(SdlGameControllers, NothingIsPostedWhileADialogHasTheKeys) {
  PadOrStick pad(true);
  ASSERT_TRUE(pad.Ok()) << SDL_GetError();
  Pump();
  pad.Axis(kAxisLeftX, -30000);
  pad.Press(kButtonSouth);
  Pump(false);
  EXPECT_TRUE(TakeKeys().empty());

  pad.Axis(kAxisLeftX, -32000);  // held aside through the dialog's end
  Pump();
  EXPECT_TRUE(TakeKeys().empty()) << "the stick's way was taken in while the dialog was open";
  pad.Axis(kAxisLeftX, 30000);
  Pump();
  EXPECT_EQ(TakeKeys(), std::vector<WPARAM>{VK_RIGHT});
}

// Each button pressed is told by its place for the menus and dialogs, whether
// or not the pad drives the cannon; only steering and the south button post.
TEST_F(SdlGameControllers, ButtonsPressedAreToldByTheirPlace) {
  using host::sdl::PadButton;
  PadOrStick pad(true);
  ASSERT_TRUE(pad.Ok()) << SDL_GetError();
  Pump();
  struct Case {
    int Button;
    PadButton Place;
  };
  const Case cases[] = {{0, PadButton::South}, {1, PadButton::East},  {2, PadButton::West},
                        {3, PadButton::None},  {4, PadButton::Back},  {5, PadButton::Back},
                        {6, PadButton::Start}, {9, PadButton::None},  {11, PadButton::Up},
                        {12, PadButton::Down}, {13, PadButton::Left}, {14, PadButton::Right}};
  for (bool drive : {true, false}) {
    for (const Case& c : cases) {
      // SDL holds back a Guide let go at once, and then drops the next press.
      if (c.Button == 5 && !drive) continue;
      pad.Press(c.Button);
      SDL_PumpEvents();
      std::vector<PadButton> told;
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        PadButton pressed = PadButton::None;
        if (pads_.HandleEvent(event, drive, &pressed) && pressed != PadButton::None)
          told.push_back(pressed);
      }
      std::vector<PadButton> wanted;
      if (c.Place != PadButton::None) wanted.push_back(c.Place);
      EXPECT_EQ(told, wanted) << "button " << c.Button << (drive ? " driving" : " in a dialog");
    }
  }
  std::vector<WPARAM> keys = TakeKeys();
  EXPECT_EQ(keys, (std::vector<WPARAM>{VK_SPACE, VK_LEFT, VK_RIGHT}))
      << "only while driving: fire, left, right";
}

// A pad is a joystick too, and the player may have captured it in the game's
// settings: it still has a joystick id and position, but only its key presses
// reach the game. A plain stick captured the same way sends its messages.
TEST_F(SdlGameControllers, CapturedPadSteersOnceAndPlainSticksStillSend) {
  const char* error = nullptr;
  ASSERT_TRUE(sticks_.Start(&error)) << (error ? error : "");
  PadOrStick pad(true), plain(false);
  ASSERT_TRUE(pad.Ok() && plain.Ok()) << SDL_GetError();
  ASSERT_FALSE(plain.IsController());
  Pump();
  sticks_.Capture(&window_, 0);
  sticks_.Capture(&window_, 1);

  pad.Axis(kAxisLeftX, 30000);
  pad.Press(kButtonSouth);
  Pump();
  EXPECT_EQ(TakeKeys(), (std::vector<WPARAM>{VK_RIGHT, VK_SPACE})) << "no joystick messages";
  JOYINFO info{};
  ASSERT_TRUE(sticks_.Position(0, &info)) << "the pad keeps joystick id 0";
  EXPECT_EQ(info.wXpos, 30000u + 32768u);

  plain.Axis(0, -32768);
  plain.Press(1);
  Pump();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0].Message, UINT(MM_JOY2MOVE));
  EXPECT_EQ(Messages()[1].Message, UINT(MM_JOY2BUTTONDOWN));
  Messages().clear();
}

}  // namespace
