// Reading files the program is handed: open without blocking, refuse what is
// not a regular file or is too large before reading, and read to a limit.
#include "host/platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace host {
namespace {

DataFileStatus Failed(DataFileFault fault, int error = 0, uint32_t mode = 0) {
  return DataFileStatus{fault, error, mode};
}

// Not a regular file, or longer than `most`: the refusal; else None.
DataFileStatus Check(const struct stat& info, uint64_t most) {
  if (!S_ISREG(info.st_mode)) return Failed(DataFileFault::NotAFile, 0, info.st_mode);
  if (uint64_t(info.st_size) > most) return Failed(DataFileFault::TooLarge);
  return {};
}

// Reads from `fd` into `bytes` until the end of the file or until one byte
// more than `most` is in (which tells a file longer than allowed).
template <typename Bytes>
DataFileStatus ReadUpTo(int fd, uint64_t most, Bytes* bytes) {
  char block[65536];
  while (bytes->size() <= most) {
    size_t want = size_t(std::min<uint64_t>(sizeof block, most + 1 - bytes->size()));
    ssize_t got = read(fd, block, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(DataFileFault::CannotRead, errno);
    if (got == 0) return {};
    bytes->insert(bytes->end(), block, block + got);
  }
  return Failed(DataFileFault::TooLarge);
}

template <typename Bytes>
DataFileStatus ReadInto(const std::string& path, size_t most, Bytes* bytes, OverLimit over) {
  bytes->clear();
  DataFileStatus status;
  uint64_t size = 0;
  // A file found too large by its size is refused unread, unless its head is wanted.
  uint64_t openLimit = over == OverLimit::KeepHead ? UINT64_MAX : most;
  int fd = OpenDataFile(path, openLimit, &status, &size);
  if (fd < 0) return status;
  bytes->reserve(size_t(std::min<uint64_t>(size, most)));
  status = ReadUpTo(fd, most, bytes);
  close(fd);
  if (status.Fault == DataFileFault::TooLarge && over == OverLimit::KeepHead) {
    bytes->resize(most);
  } else if (!status.Ok()) {
    bytes->clear();
    bytes->shrink_to_fit();
  }
  return status;
}

// "N MB", "N KB" or "N bytes", whichever says `size` exactly.
std::string SizeText(uint64_t size) {
  if (size >= (1u << 20) && size % (1u << 20) == 0) return std::to_string(size >> 20) + " MB";
  if (size >= (1u << 10) && size % (1u << 10) == 0) return std::to_string(size >> 10) + " KB";
  return std::to_string(size) + " bytes";
}

}  // namespace

const char* FileKindName(uint32_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return nullptr;
}

int OpenDataFile(const std::string& path, uint64_t most, DataFileStatus* status, uint64_t* size) {
  *status = {};
  // A look first, so that a device is not even opened; the open's own look decides.
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !(*status = Check(info, most)).Ok()) return -1;
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    bool missing = errno == ENOENT || errno == ENOTDIR;
    *status = Failed(missing ? DataFileFault::Missing : DataFileFault::CannotOpen, errno);
    return -1;
  }
  if (fstat(fd, &info) != 0) {
    *status = Failed(DataFileFault::CannotOpen, errno);
  } else {
    *status = Check(info, most);
  }
  int flags = status->Ok() ? fcntl(fd, F_GETFL) : -1;
  if (status->Ok() && (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0))
    *status = Failed(DataFileFault::CannotOpen, errno);
  if (!status->Ok()) {
    close(fd);
    return -1;
  }
  if (size) *size = uint64_t(info.st_size);
  return fd;
}

DataFileIdentity IdentityOf(const std::string& path) {
  DataFileIdentity identity;
  struct stat info;
  if (path.empty() || stat(path.c_str(), &info) != 0) return identity;
  identity.Present = true;
  identity.Regular = S_ISREG(info.st_mode);
  identity.Device = uint64_t(info.st_dev);
  identity.Inode = uint64_t(info.st_ino);
  identity.Size = int64_t(info.st_size);
  identity.ModifiedSeconds = int64_t(info.st_mtim.tv_sec);
  identity.ModifiedNanoseconds = info.st_mtim.tv_nsec;
  return identity;
}

DataFileStatus ReadDataFile(const std::string& path, size_t most, std::vector<uint8_t>* bytes,
                            OverLimit over) {
  return ReadInto(path, most, bytes, over);
}

DataFileStatus ReadDataFile(const std::string& path, size_t most, std::string* bytes,
                            OverLimit over) {
  return ReadInto(path, most, bytes, over);
}

std::string DataFileReason(const DataFileStatus& status, uint64_t most) {
  switch (status.Fault) {
    case DataFileFault::None:
      return "it was read";
    case DataFileFault::Missing:
    case DataFileFault::CannotOpen:
    case DataFileFault::CannotRead:
      return std::strerror(status.Error ? status.Error : EIO);
    case DataFileFault::NotAFile:
      if (const char* kind = FileKindName(status.Mode)) {
        return std::string("it is ") + kind + ", not a file";
      }
      return "it is not a regular file";
    case DataFileFault::TooLarge:
      return "the file is larger than " + SizeText(most);
  }
  return "it cannot be read";
}

}  // namespace host
