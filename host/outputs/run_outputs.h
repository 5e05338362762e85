// The files a run writes for its user as it goes and as it ends, the same for
// the window and the scripted runner: --events-out, one line per event, and
// --state-out and --screenshot-out, once at the end.
#pragma once

#include <cstdint>
#include <string>

#include "host/host.h"
#include "host/outputs/output_file.h"
#include "host/outputs/surface_copy.h"

namespace host {

// A backend opens these at its start and tells them what happened, stamped
// with the tick it happened in; every failure to write one, its close
// included, is said on stderr with the file's name and fails the run.
class RunOutputs {
 public:
  // Creates (or empties) the events file `options` name, if any; the other
  // files are made at the end. False, with the reason on stderr, when it cannot.
  bool Open(const HostOptions& options);
  // Writes the line of an event in `tick`: it is in the file when this returns,
  // for whoever reads the file while the game runs.
  void Event(int64_t tick, const char* kind, const std::string& details);
  // Writes the game's state, stamped with `tick`, and the last frame (none
  // taken: a black view); only the first call writes. False when one failed.
  bool WriteEnd(int64_t tick, const SurfaceCopy* lastFrame);
  // Writes the end unless it was written, and closes the events file. True
  // when every output reached its file; else also says the outputs are incomplete.
  bool Finish(int64_t tick, const SurfaceCopy* lastFrame);

 private:
  bool WriteScreenshot(const SurfaceCopy* lastFrame);

  std::string statePath_;
  std::string screenshotPath_;
  OutputFile events_;  // open only with --events-out
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace host
