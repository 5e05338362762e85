// The running program's file as /proc/self/exe names it (a page has none).
#include "host/platform/program_path.h"

#include <unistd.h>

#include <climits>

namespace host {

std::string ProgramPath() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "";
  return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace host
