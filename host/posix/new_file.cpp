// New files made beside their name under a random one, flushed, then renamed
// onto it.
#include "host/platform/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

// How much of the target's name a temporary name repeats, so that it stays a
// legal name however long the target's is.
constexpr size_t kNameShown = 32;
constexpr int kAttempts = 16;
// What a temporary name adds to the target's name, before the writer's process
// id and the random part: ".NAME.tmp-PID-RANDOM".
const char* const kTemporaryMark = ".tmp-";

// Eight random bytes as hex digits, from the kernel's generator; false when it
// cannot be had.
bool RandomHex(std::string* hex) {
  uint8_t bytes[8];
  if (getentropy(bytes, sizeof bytes) != 0) {
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ssize_t got = read(fd, bytes, sizeof bytes);
    close(fd);
    if (got != ssize_t(sizeof bytes)) return false;
  }
  static const char kDigits[] = "0123456789abcdef";
  hex->clear();
  for (uint8_t byte : bytes) {
    hex->push_back(kDigits[byte >> 4]);
    hex->push_back(kDigits[byte & 15]);
  }
  return true;
}

// "DIR/" and ".NAME.tmp-" of `path` ("DIR/NAME"): what every temporary name for it
// starts with.
void TemporaryPrefix(const std::string& path, std::string* folder, std::string* prefix) {
  size_t slash = path.rfind('/');
  *folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  *prefix = "." + name.substr(0, kNameShown) + kTemporaryMark;
}

// "DIR/.NAME.tmp-PID-RANDOM" beside `path`, or "" without random bytes.
std::string TemporaryName(const std::string& path) {
  std::string folder, prefix, hex;
  if (!RandomHex(&hex)) return "";
  TemporaryPrefix(path, &folder, &prefix);
  return folder + prefix + std::to_string(getpid()) + "-" + hex;
}

// True when the temporary name's process id, after the prefix, names no
// process alive (nor this one).
bool WriterIsGone(const char* digits) {
  char* end = nullptr;
  long pid = std::strtol(digits, &end, 10);
  if (end == digits || *end != '-' || pid <= 0 || pid == getpid()) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Opens a new temporary file for `path`; its descriptor, or -1 with errno set.
int OpenTemporary(const std::string& path, std::string* temporary) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    *temporary = TemporaryName(path);
    if (temporary->empty()) {
      errno = EIO;
      return -1;
    }
    int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool NewFile::Create(const std::string& path, std::string* error) {
  Discard();
  int fd = OpenTemporary(path, &temporary_);
  if (fd < 0) {
    temporary_.clear();
    return Abandon(errno, error);
  }
  path_ = path;
  struct stat old;
  bool keepMode = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if ((keepMode && fchmod(fd, old.st_mode & 0777) != 0) || !(stream_ = fdopen(fd, "wb"))) {
    int failure = errno;
    close(fd);
    return Abandon(failure, error);
  }
  return true;
}

bool NewFile::Commit(std::string* error) {
  if (!stream_) {
    *error = "no file to write";
    return false;
  }
  errno = 0;
  bool flushed = std::fflush(stream_) == 0 && !std::ferror(stream_);
  int failure = flushed ? 0 : (errno ? errno : EIO);
  if (flushed && fsync(fileno(stream_)) != 0) failure = errno;
  if (std::fclose(stream_) != 0 && failure == 0) failure = errno;
  stream_ = nullptr;
  if (failure == 0 && std::rename(temporary_.c_str(), path_.c_str()) != 0) failure = errno;
  if (failure != 0) return Abandon(failure, error);
  temporary_.clear();
  return true;
}

bool NewFile::Abandon(int failure, std::string* error) {
  Discard();
  *error = std::strerror(failure);
  errno = failure;
  return false;
}

void NewFile::Discard() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

bool WriteNewFile(const std::string& path, const void* data, size_t size, std::string* error) {
  NewFile file;
  if (!file.Create(path, error)) return false;
  errno = 0;
  if (size > 0 && std::fwrite(data, 1, size, file.Stream()) != size) {
    return file.Abandon(errno ? errno : EIO, error);
  }
  return file.Commit(error);
}

void RemoveLeftoverFiles(const std::string& path) {
  std::string folder, prefix;
  TemporaryPrefix(path, &folder, &prefix);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    if (WriterIsGone(name.c_str() + prefix.size())) unlink((folder + name).c_str());
  }
  closedir(dir);
}

}  // namespace host
