// The scripted backend, which HostStart chooses for --headless runs.
#pragma once

#include <memory>

#include "host/backend.h"
#include "host/host.h"

namespace host {

// Reads and checks the script and opens the run's outputs (host/outputs/run_outputs.h);
// on a bad line prints `script:LINE: reason`, on an output that cannot be made
// the file's name and why, and returns null.
std::unique_ptr<Backend> MakeHeadlessBackend(const HostOptions& options);

}  // namespace host
