// Game > Pause told to the backend as it is dispatched.
#include "host/services/pause_command.h"

#include "host/backend.h"
#include "host/window.h"

namespace host {

void NotePauseCommand(UINT message, WPARAM wParam) {
  if (message != WM_COMMAND || LOWORD(wParam) != kPauseCommand) return;
  Backend& backend = ActiveBackend();
  backend.RecordEvent("pause", "asked");
  backend.PauseAsked();
}

}  // namespace host
