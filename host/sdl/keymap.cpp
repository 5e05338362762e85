// The table from SDL key codes to the game's virtual-key numbers.
#include "host/sdl/keymap.h"

#include <SDL.h>

#include "host/window.h"

namespace host::sdl {

namespace {

// Translates SDL key codes to virtual-key numbers and packs the lParam of key messages. Codes in
// consecutive runs are computed from their offset; the others are looked up in a table of pairs,
// where left and right keys can share one number.
struct KeyPair {
  SDL_Keycode Keycode;
  UINT VirtualKey;
};

const KeyPair kKeys[] = {
    {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL}, {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},  {SDLK_LALT, VK_MENU},     {SDLK_RALT, VK_MENU},
    {SDLK_SPACE, VK_SPACE},   {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_TAB, VK_TAB},       {SDLK_BACKSPACE, VK_BACK},
    {SDLK_PAUSE, VK_PAUSE},   {SDLK_LEFT, VK_LEFT},     {SDLK_RIGHT, VK_RIGHT},
    {SDLK_UP, VK_UP},         {SDLK_DOWN, VK_DOWN},     {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_HOME, VK_HOME},     {SDLK_END, VK_END},
    {SDLK_INSERT, VK_INSERT}, {SDLK_DELETE, VK_DELETE},
};

}  // namespace

UINT VirtualKeyFromKeycode(int32_t keycode) {
  // SDLK_c lies 2 past SDLK_a, so it gives 'A' + 2 = 'C'.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return UINT('A' + (keycode - SDLK_a));
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return UINT('0' + (keycode - SDLK_0));
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return UINT(VK_F1 + (keycode - SDLK_F1));
  for (const KeyPair& pair : kKeys) {
    if (pair.Keycode == keycode) return pair.VirtualKey;
  }
  return 0;
}

LPARAM KeyMessageParam(int scancode, bool repeat, bool released) {
  // Unsigned arithmetic lets bit 31 be set without signed overflow. Releasing scan code 4 gives 1
  // | 0x40000 | 0x40000000 | 0x80000000 = 0xC0040001; scan codes above 255 lose their higher bits.
  uintptr_t param = 1 | (uintptr_t(scancode & 0xFF) << 16);
  if (repeat || released) param |= uintptr_t(1) << 30;
  if (released) param |= uintptr_t(1) << 31;
  return static_cast<LPARAM>(param);
}

}  // namespace host::sdl
