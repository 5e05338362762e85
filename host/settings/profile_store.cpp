// The settings file on disk: names turned into paths, whole-file reads, and
// atomic replacement through a flushed temporary file and a rename.
#include "host/settings/profile_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/host.h"
#include "host/platform/data_file.h"
#include "host/platform/folder_flush.h"
#include "host/platform/new_file.h"

namespace host {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file to replace: the target of a symbolic link, else the path itself.
int ReplacedPath(const std::string& path, std::string* target) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
    *target = path;
    return 0;
  }
  char resolved[PATH_MAX];
  if (!realpath(path.c_str(), resolved)) return errno;
  *target = resolved;
  return 0;
}

}  // namespace

void SplitProfilePath(const std::string& path, std::string* directory, std::string* base) {
  size_t slash = path.rfind('/');
  *directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  *base = slash == std::string::npos ? path : path.substr(slash + 1);
}

int MakeProfileFolders(const std::string& directory) {
  for (size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    std::string part = directory.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) break;
  }
  return IsDirectory(directory) ? 0 : ENOTDIR;
}

std::string ProfilePath(const char* name) {
  if (!name || !*name) return "";
  std::string path = name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  size_t start = 0;
  for (;;) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
    if (part == "..") return "";
    if (slash == std::string::npos) {
      if (part.empty() || part == ".") return "";
      break;
    }
    start = slash + 1;
  }
  if (path.find('/') != std::string::npos) return path;
  const std::string& directory = HostConfigDir();
  if (!directory.empty() && directory.back() == '/') return directory + path;
  return directory + "/" + path;
}

ProfileRead ReadProfileFile(const std::string& path, std::string* text, std::string* reason) {
  DataFileStatus read = ReadDataFile(path, kProfileMaxFile, text, OverLimit::KeepHead);
  reason->clear();
  switch (read.Fault) {
    case DataFileFault::None:
      return ProfileRead::Found;
    case DataFileFault::TooLarge:
      return ProfileRead::TooLong;
    case DataFileFault::Missing:
      if (read.Error == ENOENT) return ProfileRead::Missing;
      break;
    case DataFileFault::NotAFile:
      if (const char* kind = FileKindName(read.Mode)) {
        *reason = std::string("it is ") + kind + ", not a regular file";
      } else {
        *reason = "it is not a regular file";
      }
      return ProfileRead::Failed;
    default:
      break;
  }
  *reason = std::strerror(read.Error ? read.Error : EIO);
  return ProfileRead::Failed;
}

int ReplaceProfileFile(const std::string& path, const std::string& text) {
  std::string target;
  if (int error = ReplacedPath(path, &target)) return error;
  std::string directory, base;
  SplitProfilePath(target, &directory, &base);
  if (int error = MakeProfileFolders(directory)) return error;

  struct stat old;
  bool hasOld = stat(target.c_str(), &old) == 0;
  if (hasOld && access(target.c_str(), W_OK) != 0) return errno;

  std::string why;
  errno = 0;
  if (!WriteNewFile(target, text.data(), text.size(), &why)) return errno ? errno : EIO;
  RemoveLeftoverFiles(target);
  return FlushFolder(directory);
}

}  // namespace host
