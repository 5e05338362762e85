// A backend for unit tests: the test sets the clock, counts presents, records
// events and decides what the player does in a dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/null/backend_null.h"

namespace testing_host {

class TestBackend : public host::NullBackend {
 public:
  DWORD Now = 0;
  // The calendar clock in whole seconds (time()), which the game seeds its
  // random numbers from.
  int64_t NowSeconds = 1000000000;
  int Presents = 0;
  std::vector<std::string> Events;
  // What the player does in an open dialog; by default nothing (the dialog is
  // then ended with 0).
  std::function<void(host::DialogRun&)> Player;
  // Called while a message box is shown, with its text; by default nothing.
  std::function<void(const std::string&)> BoxReader;

  bool OpenWindow(const host::WindowSetup&) override { return true; }
  DWORD Milliseconds() override { return Now; }
  int64_t Seconds() override { return NowSeconds; }
  void Present(const SURFACE_VIEW&, const RECT&, const RECT&) override { ++Presents; }
  void ShowMessageBox(const char* text, const char*, UINT) override {
    if (BoxReader) BoxReader(text);
  }
  void RunDialog(host::DialogRun& dialog) override {
    if (Player) Player(dialog);
    if (!dialog.Ended) NullBackend::RunDialog(dialog);
  }
  void RecordEvent(const char* kind, const std::string& details) override {
    Events.push_back(std::string(kind) + " " + details);
  }
};

// Installs a TestBackend for the life of the object and returns to none after.
class InstalledBackend {
 public:
  InstalledBackend() {
    auto backend = std::make_unique<TestBackend>();
    backend_ = backend.get();
    host::SetActiveBackend(std::move(backend));
  }
  ~InstalledBackend() { host::SetActiveBackend(nullptr); }
  TestBackend* operator->() { return backend_; }
  TestBackend& operator*() { return *backend_; }

 private:
  TestBackend* backend_;
};

}  // namespace testing_host
