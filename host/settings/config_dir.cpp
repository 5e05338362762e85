// The settings directory, settled once from the option or the environment.
#include "host/settings/config_dir.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "host/host.h"

namespace host {
namespace {

std::string gConfigDir;

std::string WorkingDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

std::string Getenv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

void SettleConfigDir(const std::string& configDirOption) {
  if (!configDirOption.empty()) {
    gConfigDir = configDirOption;
    return;
  }
  std::string base = Getenv("XDG_CONFIG_HOME");
  if (base.empty() || base[0] != '/') {
    std::string home = Getenv("HOME");
    base = (home.empty() ? WorkingDirectory() : home) + "/.config";
  }
  gConfigDir = base + "/zorvites";
}

}  // namespace host

const std::string& HostConfigDir() {
  if (host::gConfigDir.empty()) host::SettleConfigDir("");
  return host::gConfigDir;
}
