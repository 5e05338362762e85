// One line of a run's events file (--events-out): the tick it happened in, its
// kind and its details, on one line. Internal to host/outputs/.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// "TICK KIND DETAILS\n"; a line break inside the details is written as \n.
std::string EventLine(int64_t tick, const char* kind, const std::string& details);

}  // namespace host
