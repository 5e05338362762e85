// The settings directory: where a settings file named without a folder lives.
#pragma once

#include <string>

namespace host {

// Settles the settings directory (--config-dir, $XDG_CONFIG_HOME/zorvites,
// ~/.config/zorvites) without creating it. HostConfigDir (host/host.h) gives it.
void SettleConfigDir(const std::string& configDirOption);

}  // namespace host
