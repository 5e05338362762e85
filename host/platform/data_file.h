// Reading files the program is handed (data files, scripts, settings): only
// regular files, opened without blocking, and never more than a size set for
// each kind of file. For host/, the loaders above it and the tools.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

enum class DataFileFault {
  None,
  Missing,     // no such file, or a folder on its path is missing
  CannotOpen,  // it is there but cannot be opened (Error says why)
  NotAFile,    // a folder, a pipe, a device or a socket
  TooLarge,    // longer than the largest size allowed for its kind
  CannotRead,  // a read failed part way (Error says why)
};

struct DataFileStatus {
  DataFileFault Fault = DataFileFault::None;
  int Error = 0;      // the errno behind Missing, CannotOpen and CannotRead
  uint32_t Mode = 0;  // the file type bits (st_mode) behind NotAFile
  bool Ok() const { return Fault == DataFileFault::None; }
};

// What a reader does with a file longer than its largest size.
enum class OverLimit {
  Refuse,    // nothing is read; the bytes come back empty
  KeepHead,  // the first `most` bytes come back, with the fault TooLarge
};

// Opens `path` (a symbolic link is followed) without ever waiting on a pipe or
// a device: anything but a regular file, and a file longer than `most` bytes
// by its size on disk, is refused before a byte is read. On success returns a
// blocking, close-on-exec descriptor and sets *size to the size on disk; on
// failure returns -1 with the reason in *status.
int OpenDataFile(const std::string& path, uint64_t most, DataFileStatus* status,
                 uint64_t* size = nullptr);

// Reads the whole regular file at `path`, at most `most` bytes of it: a file
// whose size on disk is larger is refused unread, and a file that turns out
// longer while it is read (its size could not be known) stops at the limit.
DataFileStatus ReadDataFile(const std::string& path, size_t most, std::vector<uint8_t>* bytes,
                            OverLimit over = OverLimit::Refuse);
DataFileStatus ReadDataFile(const std::string& path, size_t most, std::string* bytes,
                            OverLimit over = OverLimit::Refuse);

// What a file that is not a regular file is, by its type bits (st_mode): "a
// folder", "a pipe", "a device" or "a socket"; null for any other type.
const char* FileKindName(uint32_t mode);

// What the file system says of a file: a file that is changed, replaced or
// put back has another identity; a missing file is one identity of its own.
struct DataFileIdentity {
  bool Present = false;
  bool Regular = false;  // present, and a regular file
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedSeconds = 0;
  long ModifiedNanoseconds = 0;

  bool operator==(const DataFileIdentity& o) const {
    return Present == o.Present && Regular == o.Regular && Device == o.Device && Inode == o.Inode &&
           Size == o.Size && ModifiedSeconds == o.ModifiedSeconds &&
           ModifiedNanoseconds == o.ModifiedNanoseconds;
  }
  bool operator!=(const DataFileIdentity& o) const { return !(*this == o); }
  // One file (device and inode), whatever it holds now; false unless both are present.
  bool SameFile(const DataFileIdentity& o) const {
    return Present && o.Present && Device == o.Device && Inode == o.Inode;
  }
};

// The identity of the file at `path` now (a symbolic link is followed).
DataFileIdentity IdentityOf(const std::string& path);

// A short reason for a refusal, to follow "cannot read FILE: ", e.g.
// "it is not a regular file" or "it is larger than 16 MB".
std::string DataFileReason(const DataFileStatus& status, uint64_t most);

}  // namespace host
