// A page has no signals: closing the tab ends the program, so no handler is
// installed and none ever asks the program to end.
#include "host/platform/quit_signals.h"

namespace host {

void CatchQuitSignals() {}

bool QuitSignalled() { return false; }

}  // namespace host
