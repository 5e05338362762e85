// Where the running program's own file is, as the system tells it.
#pragma once

#include <string>

namespace host {

// The full path of the running program's file (links resolved), or empty when
// the system does not say.
std::string ProgramPath();

}  // namespace host
