// F12 screenshots of the real window: the hand-over of a frame to a writer
// thread and the note it leaves for the window title.
#include "host/sdl/screenshots.h"

#include <cstdio>
#include <utility>

#include "host/platform/offer_file.h"

namespace host::sdl {

void Screenshots::SetFit(ViewFit fit, bool integerScale, int viewWidth, int viewHeight) {
  fit_ = fit;
  integerScale_ = integerScale;
  viewWidth_ = viewWidth;
  viewHeight_ = viewHeight;
}

void Screenshots::Request() {
  if (due_) return;
  std::time_t now = std::time(nullptr);
  localtime_r(&now, &dueTime_);
  due_ = true;
}

void Screenshots::Presented(const SURFACE_VIEW& src, const RECT& srcRect, const RECT& destRect,
                            int areaWidth, int areaHeight) {
  if (!due_) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (busy_) return;  // the shot before is still being written: the next frame will do
    busy_ = true;
  }
  due_ = false;
  if (writer_.joinable()) writer_.join();
  // The game's rectangle carried into the part of the area the screen fits its view into.
  int viewWidth = viewWidth_ > 0 ? viewWidth_ : areaWidth;
  int viewHeight = viewHeight_ > 0 ? viewHeight_ : areaHeight;
  ViewRect fitted = FitView(areaWidth, areaHeight, viewWidth, viewHeight, fit_, integerScale_);
  ViewRect drawn = CarryRect(destRect.left, destRect.top, destRect.right, destRect.bottom,
                             areaWidth, areaHeight, fitted);
  ScreenshotFrame frame = CopyScreenshotFrame(src, srcRect, drawn.Width, drawn.Height);
  writer_ = std::thread(&Screenshots::Write, this, std::move(frame), dueTime_);
}

void Screenshots::Write(ScreenshotFrame frame, std::tm when) {
  std::string error;
  std::string folder = ScreenshotFolder(&error);
  ScreenshotResult result;
  if (folder.empty()) {
    result.Error = error;
  } else {
    result = SaveScreenshot(frame, folder, when);
  }
  std::string note;
  for (const std::string& path : result.Paths) {
    std::fprintf(stderr, "zorvites: screenshot saved to %s\n", path.c_str());
    OfferFile(path);
  }
  if (!result.Paths.empty()) {
    note = "saved " + result.Paths.front();
    if (result.Paths.size() > 1) {
      const std::string& scaled = result.Paths[1];
      note += " and " + scaled.substr(scaled.rfind('/') + 1);
    }
  }
  if (!result.Error.empty()) {
    std::fprintf(stderr, "zorvites: screenshot failed: %s\n", result.Error.c_str());
    note += (note.empty() ? "" : "; ") + std::string("screenshot failed: ") + result.Error;
  }
  std::lock_guard<std::mutex> hold(lock_);
  note_ = std::move(note);
  finished_ = true;
  busy_ = false;
}

std::optional<std::string> Screenshots::TakeNote() {
  std::lock_guard<std::mutex> hold(lock_);
  if (!finished_) return std::nullopt;
  finished_ = false;
  return std::move(note_);
}

void Screenshots::Wait() {
  if (writer_.joinable()) writer_.join();
}

}  // namespace host::sdl
