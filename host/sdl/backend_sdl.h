// The real window's backend on SDL2, which the program installs with
// HostSetWindowBackend before the host starts.
#pragma once

#include <memory>

#include "host/host.h"

namespace host {

// The backend that opens the window, the audio and the controllers, with the
// run's outputs already opened; null (having said why on stderr) when one of
// them cannot be made.
std::unique_ptr<Backend> MakeSdlBackend(const HostOptions& options);

}  // namespace host
