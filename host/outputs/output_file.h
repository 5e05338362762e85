// The files a run writes for its user (--state-out, --events-out, --record,
// --stats-out): every failure to write one, up to its close, is caught and
// reported on stderr with the file's name.
#pragma once

#include <cstdio>
#include <string>

namespace host {

// Writes `text` as the whole file at `path`. False, with the reason on stderr,
// when any of it did not reach the file.
bool WriteWholeFile(const std::string& path, const std::string& text);

// A file written piece by piece. The first failure is reported once, followed
// by `note`; later writes are dropped.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile() { Close(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates (or empties) the file. False, with the reason on stderr, on failure.
  bool Open(const std::string& path, const std::string& note = "");
  bool IsOpen() const { return file_ != nullptr; }
  // Appends `text`; Flush also pushes it to the file at once.
  void Write(const std::string& text);
  void Flush();
  // Closes the file. True when every byte written reached it.
  bool Close();
  bool Failed() const { return failed_; }

 private:
  void Fail(int error);

  FILE* file_ = nullptr;
  std::string path_;
  std::string note_;
  bool failed_ = false;
};

}  // namespace host
