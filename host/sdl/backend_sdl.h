// The real window's backend on SDL2, which the program installs with
// HostSetWindowBackend before the host starts.
#pragma once

#include <memory>

#include "host/host.h"

namespace host {

// Opens the window, the audio and the controllers; null (having said why on
// stderr) when the window cannot open.
std::unique_ptr<Backend> MakeSdlBackend(const HostOptions& options);

}  // namespace host
