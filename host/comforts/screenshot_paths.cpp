// The pictures folder from the environment and the user-dirs settings, and
// the names of screenshot files.
#include "host/comforts/screenshot_paths.h"

#include <cstdio>
#include <sstream>

namespace host {
namespace {

constexpr const char* kPicturesKey = "XDG_PICTURES_DIR";

std::string TrimmedRight(std::string text) {
  while (!text.empty() && (text.back() == '/' && text.size() > 1)) text.pop_back();
  return text;
}

// The value of a line `KEY="value"` with its backslash escapes undone; false
// when the line is not a well-formed assignment of `key`.
bool QuotedValue(const std::string& line, const std::string& key, std::string* value) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return false;
  size_t at = start + key.size();
  if (line.compare(at, 2, "=\"") != 0) return false;
  value->clear();
  for (size_t i = at + 2; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') return true;
    if (c == '\\' && i + 1 < line.size()) c = line[++i];
    value->push_back(c);
  }
  return false;  // no closing quote
}

// "$HOME" or "$HOME/rest" with the home folder put in; absolute paths as they
// stand; anything else (relative, other variables) is not a folder.
std::string ExpandHome(const std::string& value, const std::string& home) {
  const std::string prefix = "$HOME";
  if (value.compare(0, prefix.size(), prefix) == 0 &&
      (value.size() == prefix.size() || value[prefix.size()] == '/')) {
    if (home.empty()) return {};
    return home + value.substr(prefix.size());
  }
  if (!value.empty() && value[0] == '/') return value;
  return {};
}

}  // namespace

std::string UserDirsFile(const char* xdgConfigHome, const std::string& home) {
  if (xdgConfigHome && xdgConfigHome[0] == '/') {
    return TrimmedRight(xdgConfigHome) + "/user-dirs.dirs";
  }
  if (home.empty()) return {};
  return TrimmedRight(home) + "/.config/user-dirs.dirs";
}

std::string PicturesDir(const char* xdgPicturesEnv, const std::string& userDirsText,
                        const std::string& home) {
  std::string found;
  if (xdgPicturesEnv && xdgPicturesEnv[0] == '/') {
    found = xdgPicturesEnv;
  } else {
    std::istringstream lines(userDirsText);
    std::string line, value;
    while (std::getline(lines, line)) {
      if (QuotedValue(line, kPicturesKey, &value))
        found = ExpandHome(value, home);  // the last wins
    }
  }
  found = TrimmedRight(found);
  if (found.empty() || (!home.empty() && found == TrimmedRight(home))) return {};
  return found;
}

std::string ScreenshotName(const std::tm& when, const std::string& size, int attempt) {
  char stamp[128];
  std::snprintf(stamp, sizeof stamp, "zorvites-%04d-%02d-%02d-%02d%02d%02d", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string name = stamp;
  if (!size.empty()) name += "-" + size;
  if (attempt >= 2) name += "-" + std::to_string(attempt);
  return name + ".png";
}

}  // namespace host
