// Writing the run's output files with every error caught, the close included.
#include "host/outputs/output_file.h"

#include <cerrno>
#include <cstring>

namespace host {

namespace {

void Report(const std::string& path, int error, const std::string& note) {
  std::fprintf(stderr, "zorvites: cannot write '%s': %s%s\n", path.c_str(), std::strerror(error),
               note.c_str());
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::string& text) {
  OutputFile file;
  if (!file.Open(path)) return false;
  file.Write(text);
  return file.Close();
}

bool OutputFile::Open(const std::string& path, const std::string& note) {
  Close();
  path_ = path;
  note_ = note;
  failed_ = false;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    failed_ = true;
    Report(path_, errno, "");
    return false;
  }
  return true;
}

void OutputFile::Write(const std::string& text) {
  if (!file_ || failed_) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(errno);
}

void OutputFile::Flush() {
  if (!file_ || failed_) return;
  if (std::fflush(file_) != 0) Fail(errno);
}

bool OutputFile::Close() {
  if (!file_) return !failed_;
  if (!failed_ && (std::fflush(file_) != 0 || std::ferror(file_))) Fail(errno);
  int closed = std::fclose(file_);
  int error = errno;
  file_ = nullptr;
  if (closed != 0 && !failed_) Fail(error);
  return !failed_;
}

void OutputFile::Fail(int error) {
  failed_ = true;
  Report(path_, error != 0 ? error : EIO, note_);
}

}  // namespace host
