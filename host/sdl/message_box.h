// Showing one message box and waiting for the player to close it: the video
// library's own box on the desktop, a box drawn in the page in the browser.
// Internal to host/sdl/.
#pragma once

#include <SDL.h>

namespace host::sdl {

// Shows `message` under `title` (flags: SDL_MESSAGEBOX_ERROR, _WARNING or
// _INFORMATION) over `window`, which may be null, and returns once the player
// has closed it. False when no box could be shown.
bool ShowMessageBoxNow(Uint32 flags, const char* title, const char* message, SDL_Window* window);

}  // namespace host::sdl
