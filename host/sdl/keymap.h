// Keys of the real keyboard as the game's virtual-key numbers.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace host::sdl {

// The virtual key of an SDL key code (both Ctrl keys are VK_CONTROL, letters
// 'A' ... 'Z', digits '0' ... '9'); 0 for keys the game has no number for.
UINT VirtualKeyFromKeycode(int32_t keycode);

// The lParam of a key message: repeat count 1, SDL's scan code in bits 16-23,
// bit 30 set for a repeated or released key and bit 31 for a release.
LPARAM KeyMessageParam(int scancode, bool repeat, bool released);

}  // namespace host::sdl
