// Starting another program that lives on its own: the caller does not wait for
// it, it is not the caller's child, and it reads nothing the player types.
#pragma once

#include <string>
#include <vector>

namespace host {

// Starts the executable at `path` with `argv` (argv[0] first), in a session of
// its own, with stdin from /dev/null, default signal handling and no signal
// blocked. Returns once it has been executed (or failed to be): 0 when it runs,
// else the errno value of the failure. No shell is involved and no child of the
// caller is left behind.
int StartDetached(const std::string& path, const std::vector<std::string>& argv);

}  // namespace host
