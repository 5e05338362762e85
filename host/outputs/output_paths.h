// The files a run is asked to write, checked before any of them is opened:
// none may be a file the run reads (the script, the settings file), and no two
// may be the same file.
#pragma once

#include <string>
#include <vector>

namespace host {

// A file the run reads or writes, with the option that names it.
struct NamedFile {
  std::string Option;  // "--script", "--state-out", ... or a description
  std::string Path;    // absolute
};

// Empty when every output may be written; else why not, naming the options.
// Two names are the same file when both exist and are one file (device and
// inode), or when neither exists and they are one path once normalised. Only
// regular files and names yet to be made are compared: devices such as
// /dev/null may take any number of outputs.
std::string OutputClash(const std::vector<NamedFile>& inputs,
                        const std::vector<NamedFile>& outputs);

}  // namespace host
