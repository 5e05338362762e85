// SIGTERM and SIGINT (a desktop logging out, Ctrl+C in a terminal) as a request
// to end the program: an open message box ends, an open dialog gets its close
// box, and the window closes as from its own close box. A page gets no
// signals (host/web/quit_signals.cpp). For the real backend (host/sdl/).
#pragma once

namespace host {

// Installs the handlers, in place of the video library's (which only queue a
// quit event that a message box or a dialog never reads). The first signal
// asks the program to end; a second of the same kind ends it at once.
void CatchQuitSignals();

// True once a signal has asked the program to end.
bool QuitSignalled();

}  // namespace host
