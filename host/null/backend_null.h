// The backend with nothing behind it (no window, a clock standing at 0, boxes
// and dialogs that end at once), which the host's stand-in and the test, bench
// and fuzzing hosts derive from, overriding what they need.
#pragma once

#include "host/backend.h"

namespace host {

class NullBackend : public Backend {
 public:
  bool OpenWindow(const WindowSetup&) override { return false; }  // no window opens
  void CloseWindow() override {}
  void PumpInput() override {}
  void IdleUntil(DWORD) override {}  // returns at once
  DWORD Milliseconds() override { return 0; }
  int64_t Seconds() override { return 0; }
  // The game's own 500 x 500, so that a present has a place to go.
  void ViewSize(int* width, int* height) override;
  void Present(const SURFACE_VIEW&, const RECT&, const RECT&) override {}
  // Shows nothing: the box is answered with OK at once.
  void ShowMessageBox(const char*, const char*, UINT) override {}
  void Beep(UINT) override {}
  void SetScreenSaver(bool) override {}
  // Ends the dialog at once with 0.
  void RunDialog(DialogRun& dialog) override;
};

}  // namespace host
