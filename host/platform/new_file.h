// Files made whole under a name nobody can guess, beside the name they are for, and
// put in place by one rename: whatever is at that name (a file, or a link planted by
// someone else) is replaced and never written through, and a failed write leaves nothing.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace host {

class NewFile {
 public:
  NewFile() = default;
  ~NewFile() { Discard(); }  // a file never committed is removed
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Creates a new, empty temporary file in the folder of `path`, named after it,
  // this process and random bytes (".NAME.tmp-PID-RANDOM"),
  // exclusively and without following a link; its mode is that of the regular file
  // now at `path`, else 0666 less the umask. False with the reason in *error
  // (and in errno, as every failure here leaves it).
  bool Create(const std::string& path, std::string* error);
  // Where to write the file's bytes, from a successful Create until Commit.
  std::FILE* Stream() const { return stream_; }
  // Flushes the file to the disk and renames it onto `path`. False with the reason
  // in *error, and the temporary file removed.
  bool Commit(std::string* error);
  // Gives up the file: the temporary file is removed and `failure` (an errno) is
  // given in *error and errno. Returns false, for the caller to pass on.
  bool Abandon(int failure, std::string* error);

 private:
  void Discard();

  std::string path_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
};

// `size` bytes at `data` as the whole new file at `path`, through a NewFile.
bool WriteNewFile(const std::string& path, const void* data, size_t size, std::string* error);

// Removes the temporary files for `path` that writers killed before their
// rename left behind (those whose process is gone).
void RemoveLeftoverFiles(const std::string& path);

}  // namespace host
