// The real window's input tables: menu labels with their '&' letters, SDL
// keys as the game's virtual-key numbers and key-message parameters, and the
// keys that close the Controls help.
#include <SDL.h>
#include <gtest/gtest.h>

#include "host/sdl/controls_help.h"
#include "host/sdl/keymap.h"
#include "host/sdl/menu_bar.h"
#include "host/window.h"

namespace {

using host::sdl::KeyMessageParam;
using host::sdl::ParseMenuLabel;
using host::sdl::VirtualKeyFromKeycode;

TEST(MenuLabel, MarkerIsTakenOutAndNamesItsLetter) {
  struct Case {
    const char* Label;
    const char* Text;
    int Marked;
    char Letter;
  };
  const Case cases[] = {
      {"&Game", "Game", 0, 'G'},
      {"&High Scores...", "High Scores...", 0, 'H'},
      {"E&xit", "Exit", 1, 'X'},
      {"Salt && Pepper", "Salt & Pepper", -1, 0},
      {"A && &b", "A & b", 4, 'B'},
      {"No marker", "No marker", -1, 0},
      {"Trailing&", "Trailing&", -1, 0},
      {"&One &Two", "One Two", 0, 'O'},
      {"", "", -1, 0},
  };
  for (const Case& c : cases) {
    host::sdl::MenuLabel label = ParseMenuLabel(c.Label);
    EXPECT_EQ(label.Text, c.Text) << c.Label;
    EXPECT_EQ(label.Marked, c.Marked) << c.Label;
    EXPECT_EQ(label.Letter(), c.Letter) << c.Label;
  }
  EXPECT_EQ(ParseMenuLabel(nullptr).Text, "");
}

TEST(MenuBar, AltLetterOpensItsMenuAndPlainLettersWaitForAnOpenMenu) {
  const MENU_ITEM items[] = {
      {MENU_POPUP, "&Game", 0, 0},       {MENU_COMMAND, "&New", 2, 0},
      {MENU_POPUP, "&Help", 0, MF_HELP}, {MENU_COMMAND, "&About...", 9, 0},
      {MENU_END, nullptr, 0, 0},
  };
  const MENU_RESOURCE menu = {1, items};
  host::sdl::MenuBar bar(&menu);
  EXPECT_FALSE(bar.Empty());
  EXPECT_FALSE(bar.TakeKey('G', false)) << "no menu open: the letter is the game's";
  EXPECT_FALSE(bar.TakeKey('Q', true)) << "no menu has Q";
  EXPECT_FALSE(bar.IsOpen());
  EXPECT_TRUE(bar.TakeKey('h', true));
  EXPECT_TRUE(bar.IsOpen());
  EXPECT_TRUE(bar.TakeKey('A', false)) << "with a menu opening, letters choose its items";
  EXPECT_TRUE(host::sdl::MenuBar(nullptr).Empty());
}

TEST(KeyMap, SdlKeysBecomeTheGamesVirtualKeys) {
  struct Case {
    SDL_Keycode Key;
    UINT VirtualKey;
  };
  const Case cases[] = {
      {SDLK_LCTRL, VK_CONTROL},
      {SDLK_RCTRL, VK_CONTROL},
      {SDLK_SPACE, VK_SPACE},
      {SDLK_LEFT, VK_LEFT},
      {SDLK_RIGHT, VK_RIGHT},
      {SDLK_UP, VK_UP},
      {SDLK_DOWN, VK_DOWN},
      {SDLK_RETURN, VK_RETURN},
      {SDLK_KP_ENTER, VK_RETURN},
      {SDLK_ESCAPE, VK_ESCAPE},
      {SDLK_TAB, VK_TAB},
      {SDLK_F1, VK_F1},
      {SDLK_F12, VK_F12},
      {SDLK_a, 'A'},
      {SDLK_z, 'Z'},
      {SDLK_0, '0'},
      {SDLK_9, '9'},
      {SDLK_LALT, VK_MENU},
      {SDLK_CAPSLOCK, 0},
      {SDLK_F13, 0},
      {SDLK_UNKNOWN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyFromKeycode(c.Key), c.VirtualKey) << SDL_GetKeyName(c.Key);
  }
}

TEST(KeyMap, KeyParamCarriesRepeatCountScanCodeAndTransitionBits) {
  EXPECT_EQ(KeyMessageParam(0x2C, false, false), LPARAM(0x002C0001));
  EXPECT_EQ(KeyMessageParam(0x2C, true, false), LPARAM(0x402C0001));
  EXPECT_EQ(uintptr_t(KeyMessageParam(0x2C, false, true)), uintptr_t(0xC02C0001u));
}

// Escape, F1 (not its repeats, as the F1 that opened the help is still held)
// and the pad's east button close the Controls help; nothing else does.
TEST(ControlsHelp, EscapeF1AndTheEastButtonCloseIt) {
  auto key = [](SDL_Keycode code, Uint8 repeat, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event = {};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
  };
  auto button = [](Uint8 which) {
    SDL_Event event = {};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = which;
    return event;
  };
  EXPECT_TRUE(host::sdl::ClosesHelp(key(SDLK_ESCAPE, 0)));
  EXPECT_TRUE(host::sdl::ClosesHelp(key(SDLK_F1, 0)));
  EXPECT_TRUE(host::sdl::ClosesHelp(button(SDL_CONTROLLER_BUTTON_B)));
  EXPECT_FALSE(host::sdl::ClosesHelp(key(SDLK_F1, 1))) << "a repeat of the F1 that opened it";
  EXPECT_FALSE(host::sdl::ClosesHelp(key(SDLK_ESCAPE, 0, SDL_KEYUP)));
  EXPECT_FALSE(host::sdl::ClosesHelp(key(SDLK_SPACE, 0)));
  EXPECT_FALSE(host::sdl::ClosesHelp(button(SDL_CONTROLLER_BUTTON_A)));
}

}  // namespace
