// The events file's line, the same for the scripted runner and the window.
#include "host/outputs/event_line.h"

namespace host {

std::string EventLine(int64_t tick, const char* kind, const std::string& details) {
  std::string line = std::to_string(tick) + " " + kind;
  if (!details.empty()) line += ' ';
  for (char c : details) {
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line + "\n";
}

}  // namespace host
