// The settings file on disk: names turned into paths, whole-file reads, and
// atomic replacement through a flushed temporary file and a rename.
#include "host/profile_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/data_file.h"
#include "host/folder_flush.h"
#include "host/host.h"

namespace host {
namespace {

// What a temporary file's name adds to the settings file's name, before the
// process id and a counter: ".Zorvites.ini.tmp-PID-N".
const char* const kTemporaryMark = ".tmp-";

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

int WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    done += static_cast<size_t>(written);
  }
  return 0;
}

// Creates a new temporary file beside `target`, with the old file's mode when
// there is one. Returns the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& directory, const std::string& base, const struct stat* old,
                    std::string* name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = directory + "/." + base + kTemporaryMark + std::to_string(getpid()) + "-" +
            std::to_string(counter++);
    int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd >= 0 && old && fchmod(fd, old->st_mode & 07777) != 0) {
      int error = errno;
      close(fd);
      unlink(name->c_str());
      errno = error;
      return -1;
    }
    return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes `text` into a new temporary file, flushed to the disk and closed.
int WriteTemporary(const std::string& directory, const std::string& base, const struct stat* old,
                   const std::string& text, std::string* name) {
  int fd = CreateTemporary(directory, base, old, name);
  if (fd < 0) return errno;
  int error = WriteAll(fd, text);
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (error) unlink(name->c_str());
  return error;
}

bool ProcessIsGone(const char* digits) {
  char* end = nullptr;
  long pid = std::strtol(digits, &end, 10);
  if (end == digits || *end != '-' || pid <= 0 || pid == getpid()) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the temporary files of `base` left in `directory` by writers that
// were killed before their rename.
void RemoveLeftovers(const std::string& directory, const std::string& base) {
  DIR* dir = opendir(directory.c_str());
  if (!dir) return;
  std::string prefix = "." + base + kTemporaryMark;
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    if (ProcessIsGone(name.c_str() + prefix.size())) unlink((directory + "/" + name).c_str());
  }
  closedir(dir);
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

  std::string temporary;
  if (int error = WriteTemporary(directory, base, hasOld ? &old : nullptr, text, &temporary)) {
    return error;
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    int error = errno;
    unlink(temporary.c_str());
    return error;
  }
  RemoveLeftovers(directory, base);
  return FlushFolder(directory);
}

}  // namespace host
