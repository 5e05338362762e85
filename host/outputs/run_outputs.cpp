// The run's outputs, written the one way for every backend.
#include "host/outputs/run_outputs.h"

#include <cstdio>

#include "host/outputs/event_line.h"
#include "host/outputs/state_file.h"
#include "host/outputs/surface_png.h"

namespace host {

namespace {

constexpr int kViewSide = 500;  // the game's view, black until the first present

}  // namespace

bool RunOutputs::Open(const HostOptions& options) {
  statePath_ = options.StateOut;
  screenshotPath_ = options.ScreenshotOut;
  ended_ = false;
  failed_ = false;
  return options.EventsOut.empty() || events_.Open(options.EventsOut);
}

void RunOutputs::Event(int64_t tick, const char* kind, const std::string& details) {
  if (!events_.IsOpen()) return;
  events_.Write(EventLine(tick, kind, details));
  events_.Flush();
}

bool RunOutputs::WriteEnd(int64_t tick, const SurfaceCopy* lastFrame) {
  if (ended_) return !failed_;
  ended_ = true;
  if (!statePath_.empty() && !WriteStateFile(statePath_, tick)) failed_ = true;
  if (!screenshotPath_.empty() && !WriteScreenshot(lastFrame)) failed_ = true;
  return !failed_;
}

bool RunOutputs::WriteScreenshot(const SurfaceCopy* lastFrame) {
  SurfaceCopy black;
  if (!lastFrame || lastFrame->Pixels.empty()) {
    black.Width = black.Height = kViewSide;
    black.Pixels.assign(static_cast<size_t>(kViewSide) * kViewSide, 0);
    lastFrame = &black;
  }
  std::string error;
  if (WriteSurfacePng(screenshotPath_, lastFrame->View(), &error)) return true;
  std::fprintf(stderr, "zorvites: cannot write '%s': %s\n", screenshotPath_.c_str(), error.c_str());
  return false;
}

bool RunOutputs::Finish(int64_t tick, const SurfaceCopy* lastFrame) {
  WriteEnd(tick, lastFrame);
  if (!events_.Close()) failed_ = true;
  if (failed_) std::fprintf(stderr, "zorvites: the run's outputs are incomplete\n");
  return !failed_;
}

}  // namespace host
