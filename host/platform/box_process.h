// The process of a message box: the video library draws a message box in a
// child process it forks, and waits for that child. Here the child ends when
// the program dies (even by SIGKILL), and the program can end it early when it
// is asked to end; a page draws its boxes itself. For the real backend (host/sdl/).
#pragma once

#include <memory>
#include <optional>

namespace host {

// While one lives, a process that this thread forks is the message box's: it
// is killed when the program dies, and EndMessageBox() kills it.
class BoxProcessGuard {
 public:
  virtual ~BoxProcessGuard() = default;
};

// Guards the box about to be shown; given `secondsLeft`, EndMessageBox() is
// called once that time has passed. Null where no process draws the box.
std::unique_ptr<BoxProcessGuard> GuardBoxProcess(std::optional<double> secondsLeft);

// Ends the message box that is open, or about to open, under a live guard.
// Safe in a signal handler.
void EndMessageBox();

}  // namespace host
