// The process of a message box: the video library draws a message box in a
// child process it forks, and waits for that child. Here the child ends when
// the program dies (even by SIGKILL), and the program can end it early when it
// is asked to end. Internal to host/sdl/.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace host::sdl {

// While one lives, a process that this thread forks is the message box's: it
// is killed when the program dies, and EndMessageBox() kills it. Given
// `secondsLeft`, EndMessageBox() is called once that time has passed.
class BoxProcessGuard {
 public:
  explicit BoxProcessGuard(std::optional<double> secondsLeft);
  ~BoxProcessGuard();
  BoxProcessGuard(const BoxProcessGuard&) = delete;
  BoxProcessGuard& operator=(const BoxProcessGuard&) = delete;

 private:
  void WatchDeadline(double secondsLeft);

  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread watcher_;
};

// Ends the message box that is open, or about to open, under a live guard.
// Safe in a signal handler.
void EndMessageBox();

}  // namespace host::sdl
