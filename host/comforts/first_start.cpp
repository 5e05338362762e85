// Whether this is the player's first start: the settings file is not there.
#include "host/comforts/first_start.h"

#include <sys/stat.h>

#include <string>

#include "host/settings/profile_store.h"

namespace host {

bool SettingsFileMissing() {
  std::string path = ProfilePath(kSettingsFile);
  struct stat info;
  return path.empty() || lstat(path.c_str(), &info) != 0;
}

}  // namespace host
