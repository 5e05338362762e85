// The one reading of whole numbers from the command line, the script and the
// settings file.
#include "formats/whole_number.h"

#include <cerrno>
#include <cstdlib>

namespace host {

static_assert(sizeof(long long) == sizeof(int64_t), "strtoll reads 64 bits on every platform");

std::optional<int64_t> ParseWholeNumber(const std::string& text, int64_t low, int64_t high) {
  if (text.empty()) return std::nullopt;
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  long long parsed = std::strtoll(start, &end, 10);
  // A NUL inside the text ends what strtoll reads: that is text after the number.
  bool whole = end == start + text.size();
  if (errno != 0 || !whole || parsed < low || parsed > high) return std::nullopt;
  return static_cast<int64_t>(parsed);
}

}  // namespace host
