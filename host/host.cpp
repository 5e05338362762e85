// Start-up and shut-down of the host: the choice of backend, the data and
// settings directories, the state writer, the invariant check and the recording
// of effects.
#include "host/host.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "host/backend.h"
#include "host/paths.h"
#include "host/recorder.h"

namespace host {
namespace {

// Stands in until HostStart has chosen a backend (and after HostFinish): no
// window, a real clock, dialogs that end at once with 0.
class NoBackend : public Backend {
 public:
  bool OpenWindow(const WindowSetup&) override { return false; }
  void CloseWindow() override {}
  void PumpInput() override {}
  void IdleUntil(DWORD) override {}
  DWORD Milliseconds() override {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }
  int64_t Seconds() override { return static_cast<int64_t>(std::time(nullptr)); }
  void ViewSize(int* width, int* height) override {
    *width = 500;
    *height = 500;
  }
  void Present(const SURFACE_VIEW&, const RECT&, const RECT&) override {}
  void ShowMessageBox(const char* text, const char* caption, UINT) override {
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
  void Beep(UINT) override {}
  void SetScreenSaver(bool) override {}
  void RunDialog(DialogRun& dialog) override {
    dialog.Ended = true;
    dialog.Result = 0;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Deliberately never destroyed: HostFinish ends the backend on the game's
// thread, and an exit() from another thread (a library giving up on a lost
// display) must not tear it down under the threads still using it.
std::unique_ptr<Backend>& Installed() {
  static auto* backend = new std::unique_ptr<Backend>();
  return *backend;
}

HostOptions& StoredOptions() {
  static HostOptions options;
  return options;
}

STATE_WRITER gStateWriter = nullptr;
INVARIANT_CHECK gInvariantCheck = nullptr;

}  // namespace

Backend& ActiveBackend() {
  static NoBackend none;
  Backend* backend = Installed().get();
  return backend ? *backend : none;
}

void SetActiveBackend(std::unique_ptr<Backend> backend) { Installed() = std::move(backend); }

STATE_WRITER StateWriter() { return gStateWriter; }

INVARIANT_CHECK InvariantCheck() { return gInvariantCheck; }

const HostOptions& Options() { return StoredOptions(); }

}  // namespace host

int HostStart(const HostOptions& options) {
  // Every path the user gave is taken from the directory the program was started
  // in, before the program moves into its data directory.
  HostOptions& stored = host::StoredOptions();
  stored = options;
  for (std::string* path : {&stored.ScriptFile, &stored.StateOut, &stored.EventsOut,
                            &stored.ScreenshotOut, &stored.DataDir, &stored.ConfigDir,
                            &stored.StatsOut, &stored.Record}) {
    *path = host::AbsolutePath(*path);
  }

  // A bad script ends the run with 2, a window that cannot open with 1; either
  // backend has said why on stderr.
  std::unique_ptr<host::Backend> backend =
      stored.Headless ? host::MakeHeadlessBackend(stored) : host::MakeSdlBackend(stored);
  if (!backend) return stored.Headless ? 2 : 1;
  host::SetActiveBackend(std::move(backend));
  if (!host::StartRecording(stored.Record, stored.NoMidi)) {
    host::SetActiveBackend(nullptr);
    return 2;
  }

  host::SettleConfigDir(stored.ConfigDir);
  host::EnterDataDir(stored.DataDir);
  return 0;
}

int HostFinish(int exitCode) {
  host::StopRecording();
  int status = host::ActiveBackend().Finish(exitCode);
  host::SetActiveBackend(nullptr);
  return status;
}

void HostSetStateWriter(STATE_WRITER writer) { host::gStateWriter = writer; }

void HostSetInvariantCheck(INVARIANT_CHECK check) { host::gInvariantCheck = check; }

void HostRecordEvent(const char* kind, const std::string& details) {
  host::ActiveBackend().RecordEvent(kind, details);
}
