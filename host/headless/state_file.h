// The --state-out document of a scripted run. Internal to host/headless/.
#pragma once

#include <string>

namespace host {

// `{`, the program's members one per line, `"Tick": tick`, `}`: valid JSON
// that diffs line by line. `members` is a comma-separated list of
// `"Name": value` pairs (may be empty).
std::string StateDocument(const std::string& members, long tick);

}  // namespace host
