// The handlers of the signals that ask the program to end.
#include "host/platform/quit_signals.h"

#include <signal.h>

#include <atomic>

#include "host/platform/box_process.h"

namespace host {

namespace {

std::atomic<bool> gSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set in a signal handler");

void OnQuitSignal(int) {
  gSignalled.store(true);
  EndMessageBox();
}

}  // namespace

void CatchQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The handler is reset after it has run once: a second signal ends the
  // program even if its orderly end were stuck.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() { return gSignalled.load(); }

}  // namespace host
