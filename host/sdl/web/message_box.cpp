// The browser's message box: drawn in the page over the canvas, one box per
// problem as on the desktop, and the game waits until the player closes it.
#include "host/sdl/message_box.h"

#include <cstdint>

#include "host/web/page_calls.h"

namespace host::sdl {

bool ShowMessageBoxNow(Uint32 flags, const char* title, const char* message, SDL_Window* window) {
  (void)window;
  const char* kind = (flags & SDL_MESSAGEBOX_ERROR)     ? "error"
                     : (flags & SDL_MESSAGEBOX_WARNING) ? "warning"
                                                        : "information";
  int32_t closed = 0;
  if (!zorvites_page_box(title, message, kind, &closed)) return false;
  web::WaitForFlag(&closed, -1);
  return true;
}

}  // namespace host::sdl
