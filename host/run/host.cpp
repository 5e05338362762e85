// Start-up and shut-down of the host: the choice of backend, the data and
// settings directories, the recording.
#include "host/host.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "host/backend.h"
#include "host/comforts/game_speed.h"
#include "host/data/data_dir.h"
#include "host/headless/backend_headless.h"
#include "host/outputs/output_paths.h"
#include "host/outputs/recorder.h"
#include "host/services/notices.h"
#include "host/settings/config_dir.h"
#include "host/settings/profile_store.h"
#include "host/window.h"

namespace host {
namespace {

// Why the run may not write the outputs it was asked for, or empty.
std::string RunOutputClash(const HostOptions& options) {
  std::vector<NamedFile> inputs = {{"the settings file", ProfilePath(kSettingsFile)}};
  if (!options.ScriptFile.empty()) inputs.push_back({"--script", options.ScriptFile});
  std::vector<NamedFile> outputs;
  const std::pair<const char*, const std::string*> named[] = {
      {"--state-out", &options.StateOut},
      {"--events-out", &options.EventsOut},
      {"--screenshot-out", &options.ScreenshotOut},
      {"--record", &options.Record},
      {"--stats-out", &options.StatsOut}};
  for (const auto& [option, path] : named) {
    if (!path->empty()) outputs.push_back({option, *path});
  }
  return host::OutputClash(inputs, outputs);
}

WINDOW_BACKEND_MAKER gWindowBackend = nullptr;

}  // namespace
}  // namespace host

int HostStart(const HostOptions& options) {
  // Every path the user gave is taken from the directory the program was started
  // in, before the program moves into its data directory.
  HostOptions run = options;
  for (std::string* path : {&run.ScriptFile, &run.StateOut, &run.EventsOut, &run.ScreenshotOut,
                            &run.DataDir, &run.ConfigDir, &run.StatsOut, &run.Record}) {
    *path = host::AbsolutePath(*path);
  }

  host::SettleConfigDir(run.ConfigDir);
  host::SetGameSpeed(host::StartingSpeed(run));
  host::EndProfileStretch();  // the speed is read: the settings are let go
  std::string clash = host::RunOutputClash(run);
  if (!clash.empty()) {
    std::fprintf(stderr, "zorvites: %s; nothing was written\n", clash.c_str());
    return 2;
  }

  if (!run.Headless && !host::gWindowBackend) {
    std::fprintf(stderr, "zorvites: this program cannot open a window; use --headless\n");
    return 1;
  }
  // A bad script, or an output that cannot be made, ends the run with 2; the
  // backend's maker has said why on stderr.
  std::unique_ptr<host::Backend> backend =
      run.Headless ? host::MakeHeadlessBackend(run) : host::gWindowBackend(run);
  if (!backend) return 2;
  host::SetActiveBackend(std::move(backend));
  if (!host::StartRecording(run.Record, run.NoMidi)) {
    host::SetActiveBackend(nullptr);
    return 2;
  }

  std::string noData = host::EnterDataDir(run.DataDir);
  if (!noData.empty()) MessageBoxA(nullptr, noData.c_str(), "Zorvites", MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

int HostFinish(int exitCode) {
  host::EndProfileStretch();
  bool recorded = host::StopRecording();
  int status = host::ActiveBackend().Finish(exitCode);
  host::SetActiveBackend(nullptr);
  // Whatever was saved as the backend ended; a failure is told on stderr.
  host::EndProfileStretch();
  // A recording that could not be written whole fails the run (it said why).
  return !recorded && status == 0 ? 1 : status;
}

void HostSetWindowBackend(WINDOW_BACKEND_MAKER maker) { host::gWindowBackend = maker; }
