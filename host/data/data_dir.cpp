// The data directory, and data file names matched without regard to case.
#include "host/data/data_dir.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/platform/program_path.h"

namespace host {
namespace {

// The sprite pack whose presence marks a folder as the game's data.
const char* const kMarkerPack = "Misc.zrk";

std::string gDataDir;
bool gDataFilesMissing = false;  // start-up told the player the data folder lacks the game's files

std::string WorkingDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

bool Enter(const std::string& directory) { return chdir(directory.c_str()) == 0; }

bool HoldsPacks(const std::string& directory) {
  return !FindEntryNoCase(directory, kMarkerPack).empty();
}

// The folder that holds the running program, or empty.
std::string ProgramDirectory() {
  std::string program = ProgramPath();
  size_t slash = program.rfind('/');
  if (slash == std::string::npos) return "";
  return program.substr(0, slash);
}

std::string Getenv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

struct Candidate {
  std::string Path;
  bool Named;  // named by the user: the program goes on in it even without the packs
};

std::vector<Candidate> DataCandidates(const std::string& option) {
  if (!option.empty()) return {{option, true}};
  std::string fromEnvironment = Getenv("ZORVITES_DATA");
  if (!fromEnvironment.empty()) return {{AbsolutePath(fromEnvironment), true}};
  std::vector<Candidate> candidates = {{WorkingDirectory(), false}};
  std::string programDir = ProgramDirectory();
  if (!programDir.empty()) {
    candidates.push_back({programDir + "/data", false});
    // The installed share folder as seen from the installed program, so that a
    // prefix that was moved after installing still works.
    candidates.push_back({programDir + "/" ZORVITES_RELATIVE_DATADIR, false});
  }
  candidates.push_back({ZORVITES_INSTALL_DATADIR, false});
  return candidates;
}

// Why a place that cannot be looked at at all (stat failed with `error`) was not taken.
std::string Unreachable(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "no such folder";
    case ELOOP:
      return "a loop of symbolic links";
    case EACCES:
      return "no permission to reach it";
  }
  return std::strerror(error);
}

// Why a place was not taken as the data directory.
std::string WhyNot(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return Unreachable(errno);
  if (!S_ISDIR(info.st_mode)) return "not a folder";
  if (access(path.c_str(), R_OK | X_OK) != 0) return "no permission to read it";
  if (!HoldsPacks(path)) return std::string("no ") + kMarkerPack + " in it";
  return "cannot be entered";
}

// What the player is told when no candidate holds the packs.
std::string NoDataDirText(const std::vector<Candidate>& candidates, const std::string& goneOnIn) {
  std::string text = "The game's data files (";
  text += kMarkerPack;
  text += " and the rest) were not found. Places looked in:\n";
  for (const Candidate& candidate : candidates) {
    text += "    " + candidate.Path + " (" + WhyNot(candidate.Path) + ")\n";
  }
  text += "The game goes on in " + goneOnIn +
          " without them. Name the data folder with --data-dir DIR or the environment "
          "variable ZORVITES_DATA.";
  return text;
}

// The path with backslashes as '/' and every missing part matched without regard to case.
std::string ResolveNoCase(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.empty() || Exists(path)) return path;

  // Walk the folders one by one; a part that is missing even without regard to
  // case is kept as given, and so is everything after it.
  std::string resolved = path[0] == '/' ? "/" : "";
  size_t start = path[0] == '/' ? 1 : 0;
  bool matching = true;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    size_t end = slash == std::string::npos ? path.size() : slash;
    std::string part = path.substr(start, end - start);
    if (matching && !part.empty()) {
      std::string found = FindEntryNoCase(resolved.empty() ? "." : resolved, part);
      if (found.empty()) {
        matching = false;
      } else {
        part = found;
      }
    }
    resolved += part;
    if (slash == std::string::npos) break;
    resolved += '/';
    start = slash + 1;
  }
  return resolved;
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return WorkingDirectory() + "/" + path;
}

std::string FindEntryNoCase(const std::string& directory, const std::string& name) {
  std::string folder = directory.empty() ? "." : directory;
  if (Exists(folder + "/" + name)) return name;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return "";
  std::string found;
  while (const dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

std::string EnterDataDir(const std::string& dataDirOption) {
  std::vector<Candidate> candidates = DataCandidates(dataDirOption);
  gDataFilesMissing = false;
  for (const Candidate& candidate : candidates) {
    if (!IsDirectory(candidate.Path) || !HoldsPacks(candidate.Path)) continue;
    if (!Enter(candidate.Path)) continue;
    gDataDir = WorkingDirectory();
    return "";
  }
  // A folder the user named is where the game goes on, so that whatever it does
  // hold is found; otherwise (or when it cannot be entered) the working directory.
  const Candidate& first = candidates.front();
  if (first.Named && IsDirectory(first.Path)) Enter(first.Path);
  gDataDir = WorkingDirectory();
  gDataFilesMissing = true;
  return NoDataDirText(candidates, gDataDir);
}

bool DataFilesReportedMissing() { return gDataFilesMissing; }

}  // namespace host

const std::string& HostDataDir() {
  if (host::gDataDir.empty()) host::gDataDir = host::WorkingDirectory();
  return host::gDataDir;
}

std::string HostResolveDataPath(const char* name) {
  return name ? host::ResolveNoCase(name) : std::string();
}
