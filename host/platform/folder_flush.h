// Making a settings file's replacement last: flushing the folder it was
// renamed in to where the files are kept.
#pragma once

#include <string>

namespace host {

// Makes a rename in `directory` last. Returns 0, or the errno value when the
// storage could not keep it (the new file then lasts only until the program ends).
int FlushFolder(const std::string& directory);

}  // namespace host
