// Where the program's files are: the data directory it runs in and the
// settings directory. Internal to host/.
#pragma once

#include <string>

namespace host {

// `path` made absolute against the working directory; empty stays empty.
std::string AbsolutePath(const std::string& path);

// Finds the data directory (--data-dir, $ZORVITES_DATA, the working directory
// when it holds the packs, data/ beside the program, the installed share
// directory relative to the program, then at its configured path) and changes into it. When none is found, one message box names
// every place looked and the program goes on from the working directory.
void EnterDataDir(const std::string& dataDirOption);

// Settles the settings directory (--config-dir, $XDG_CONFIG_HOME/zorvites,
// ~/.config/zorvites) without creating it.
void SettleConfigDir(const std::string& configDirOption);

// The entry of `directory` named `name` without regard to case: `name` itself
// when it exists, else the first matching entry, else empty.
std::string FindEntryNoCase(const std::string& directory, const std::string& name);

}  // namespace host
