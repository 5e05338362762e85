// New files made beside their name under a random one, flushed, then renamed
// onto it.
#include "host/new_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace host {
namespace {

// How much of the target's name a temporary name repeats, so that it stays a
// legal name however long the target's is.
constexpr size_t kNameShown = 32;
constexpr int kAttempts = 16;

// Eight random bytes as hex digits, from the kernel's generator; false when it
// cannot be had.
bool RandomHex(std::string* hex) {
  uint8_t bytes[8];
  ssize_t got;
  do {
    got = getrandom(bytes, sizeof bytes, 0);
  } while (got < 0 && errno == EINTR);
  if (got != ssize_t(sizeof bytes)) {
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    got = read(fd, bytes, sizeof bytes);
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

// "DIR/.NAME.RANDOM.tmp" beside `path` ("DIR/NAME"), or "" without random bytes.
std::string TemporaryName(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string hex;
  if (!RandomHex(&hex)) return "";
  return folder + "." + name.substr(0, kNameShown) + "." + hex + ".tmp";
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
    *error = std::strerror(errno);
    temporary_.clear();
    return false;
  }
  path_ = path;
  struct stat old;
  bool keepMode = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if ((keepMode && fchmod(fd, old.st_mode & 0777) != 0) || !(stream_ = fdopen(fd, "wb"))) {
    *error = std::strerror(errno);
    close(fd);
    Discard();
    return false;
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
  if (failure != 0) {
    *error = std::strerror(failure);
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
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
    *error = std::strerror(errno ? errno : EIO);
    return false;
  }
  return file.Commit(error);
}

}  // namespace host
