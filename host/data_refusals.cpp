// The data files refused in this run, each remembered with what the file system
// said of it then, so that a refused file is neither read nor reported again
// until it changes.
#include <sys/stat.h>

#include <map>
#include <string>

#include "host/host.h"
#include "host/paths.h"

namespace {

// What stat says of a file; a missing file is one identity of its own.
struct Identity {
  bool Present = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  long ModifiedSeconds = 0;
  long ModifiedNanoseconds = 0;

  bool operator==(const Identity& o) const {
    return Present == o.Present && Device == o.Device && Inode == o.Inode && Size == o.Size &&
           ModifiedSeconds == o.ModifiedSeconds && ModifiedNanoseconds == o.ModifiedNanoseconds;
  }
};

struct Refusal {
  Identity File;
  int Reason = 0;
};

std::map<std::string, Refusal>& Refusals() {
  static auto* refusals = new std::map<std::string, Refusal>;
  return *refusals;
}

Identity IdentityOf(const std::string& path) {
  Identity identity;
  struct stat info;
  if (path.empty() || stat(path.c_str(), &info) != 0) return identity;
  identity.Present = true;
  identity.Device = info.st_dev;
  identity.Inode = info.st_ino;
  identity.Size = info.st_size;
  identity.ModifiedSeconds = long(info.st_mtim.tv_sec);
  identity.ModifiedNanoseconds = info.st_mtim.tv_nsec;
  return identity;
}

}  // namespace

void HostRefuseDataFile(const char* name, int reason) {
  std::string path = HostResolveDataPath(name);
  Refusals()[path] = Refusal{IdentityOf(path), reason};
}

bool HostDataFileRefused(const char* name, int* reason) {
  std::string path = HostResolveDataPath(name);
  Identity now = IdentityOf(path);
  auto found = Refusals().find(path);
  int code = 0;
  if (found != Refusals().end() && found->second.File == now) {
    code = found->second.Reason;
  } else if (!(host::DataFilesReportedMissing() && !now.Present)) {
    return false;
  }
  if (reason) *reason = code;
  return true;
}
