// A page has no signals: closing the tab ends the program, so no handler is
// installed and none ever asks the program to end.
#include "host/sdl/quit_signals.h"

namespace host::sdl {

void CatchQuitSignals() {}

bool QuitSignalled() { return false; }

}  // namespace host::sdl
