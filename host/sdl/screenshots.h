// The F12 screenshot of the real window: the next frame presented after the
// key is copied and written on a thread of its own, and a note says where it
// went (or why it failed); the window shows it in its title (title_note.h).
#pragma once

#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "host/comforts/screenshot.h"
#include "host/comforts/view_fit.h"
#include "host/gdi.h"

namespace host::sdl {

class Screenshots {
 public:
  Screenshots() = default;
  ~Screenshots() { Wait(); }
  Screenshots(const Screenshots&) = delete;
  Screenshots& operator=(const Screenshots&) = delete;

  // How the screen places a view of viewWidth x viewHeight in its client area,
  // so that the stretched picture has the size the window shows.
  void SetFit(ViewFit fit, bool integerScale, int viewWidth, int viewHeight);
  // Asks for a screenshot of the next frame presented, stamped with the time now.
  void Request();
  // On the game's thread, with every frame presented: when a shot is due and
  // no other is being written, copies the frame and starts writing it, with
  // the size the window shows the game's `destRect` of its client area of
  // areaWidth x areaHeight pixels at.
  void Presented(const SURFACE_VIEW& src, const RECT& srcRect, const RECT& destRect, int areaWidth,
                 int areaHeight);
  bool Due() const { return due_; }
  // The note of a shot finished since the last call, once: "saved PATH" (and
  // the name of the picture at the drawn size) or "screenshot failed: REASON".
  std::optional<std::string> TakeNote();
  // Waits for a shot being written.
  void Wait();

 private:
  void Write(ScreenshotFrame frame, std::tm when);

  ViewFit fit_ = ViewFit::Stretch;
  bool integerScale_ = false;
  int viewWidth_ = 0;
  int viewHeight_ = 0;
  bool due_ = false;
  std::tm dueTime_ = {};
  std::thread writer_;

  std::mutex lock_;  // guards what the writer hands back
  bool busy_ = false;
  bool finished_ = false;
  std::string note_;
};

}  // namespace host::sdl
