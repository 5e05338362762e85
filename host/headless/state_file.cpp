// Lays out the state of a scripted run as JSON with one top-level member per line.
#include "host/headless/state_file.h"

namespace host {

std::string StateDocument(const std::string& members, long tick) {
  std::string out = "{\n  ";
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  bool any = false;
  for (size_t i = 0; i < members.size(); ++i) {
    char c = members[i];
    if (inString) {
      out += c;
      // A backslash shields just the character after it, so `\"` stays inside the string while
      // `\\"` ends it.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    // Commas inside strings or nested values are copied unchanged: `"A": [1, 2], "B": 3` breaks
    // once, before `"B"`.
    if (c == ',' && depth == 0) {
      out += ",\n  ";
      while (i + 1 < members.size() && members[i + 1] == ' ') ++i;
      continue;
    }
    if (c == '"') inString = true;
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    if (c != ' ' || depth > 0 || any) out += c;
    any = any || c != ' ';
  }
  // Empty or all-blank `members` adds no separator, leaving `"Tick"` as the sole member.
  if (any) out += ",\n  ";
  out += "\"Tick\": " + std::to_string(tick) + "\n}\n";
  return out;
}

}  // namespace host
