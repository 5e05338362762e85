// The desktop's message box: the video library draws it (in a child process).
#include "host/sdl/message_box.h"

namespace host::sdl {

bool ShowMessageBoxNow(Uint32 flags, const char* title, const char* message, SDL_Window* window) {
  return SDL_ShowSimpleMessageBox(flags, title, message, window) == 0;
}

}  // namespace host::sdl
