// Titles made into file names and back.
#include "tools/zrk/names.h"

#include <set>

namespace {

// Makes file names from titles and titles from file names. SafeFileNames cleans each title with
// SafeName and numbers the repeats, comparing lower-cased names so that two files don't collide
// where case is ignored. Only ASCII letters are folded.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

std::string SafeName(const std::string& title) {
  std::string name = title.empty() ? "untitled" : title;
  for (char& c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
  // The name is never empty here, thanks to "untitled". A title of ".." becomes "_.", which no
  // longer means the parent folder.
  if (name[0] == '.') name[0] = '_';
  return name;
}

}  // namespace

std::vector<std::string> SafeFileNames(const std::vector<std::string>& titles) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  for (const std::string& title : titles) {
    std::string base = SafeName(title), name = base;
    // "Ship", "ship", "SHIP" become "Ship", "ship~2", "SHIP~3". Numbered names are checked too, in
    // case a title already reads "ship~2".
    for (int n = 2; taken.count(Lower(name)); ++n) name = base + "~" + std::to_string(n);
    taken.insert(Lower(name));
    names.push_back(name);
  }
  return names;
}

std::string TitleFromPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.size() >= 4 && Lower(name.substr(name.size() - 4)) == ".png")
    name.resize(name.size() - 4);
  return name;
}
