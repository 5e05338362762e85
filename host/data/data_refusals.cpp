// The data files refused in this run, each remembered with what the file system
// said of it then, so that a refused file is neither read nor reported again
// until it changes.
#include <map>
#include <string>

#include "host/data/data_dir.h"
#include "host/host.h"
#include "host/platform/data_file.h"

namespace {

struct Refusal {
  host::DataFileIdentity File;
  int Reason = 0;
};

std::map<std::string, Refusal>& Refusals() {
  static auto* refusals = new std::map<std::string, Refusal>;
  return *refusals;
}

}  // namespace

void HostRefuseDataFile(const char* name, int reason) {
  std::string path = HostResolveDataPath(name);
  Refusals()[path] = Refusal{host::IdentityOf(path), reason};
}

bool HostDataFileRefused(const char* name, int* reason) {
  std::string path = HostResolveDataPath(name);
  host::DataFileIdentity now = host::IdentityOf(path);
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
