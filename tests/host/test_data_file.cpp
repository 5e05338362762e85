// Reading the files the program is handed: pipes, folders and devices are
// refused without waiting, a file larger than its limit is refused unread (or
// its head kept when asked), and a file whose size cannot be known stops at
// the limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixtures/bounded_call.h"
#include "host/platform/data_file.h"

namespace {

namespace fs = std::filesystem;
using host::DataFileFault;
using host::OverLimit;

const char* FaultName(DataFileFault fault) {
  switch (fault) {
    case DataFileFault::None:
      return "None";
    case DataFileFault::Missing:
      return "Missing";
    case DataFileFault::CannotOpen:
      return "CannotOpen";
    case DataFileFault::NotAFile:
      return "NotAFile";
    case DataFileFault::TooLarge:
      return "TooLarge";
    case DataFileFault::CannotRead:
      return "CannotRead";
  }
  return "?";
}

// The bytes this process has read so far, by the kernel's count.
long long BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

constexpr uint64_t kHuge = uint64_t(4) << 30;  // sparse: takes no room on the disk

class DataFile : public ::testing::Test {
 protected:
  fs::path Dir;
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "zorvites_data_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
    std::ofstream(Dir / "good") << "hello";
    std::ofstream(Dir / "sixteen") << std::string(16, 'x');
    std::ofstream(Dir / "seventeen") << std::string(17, 'x');
    fs::create_directory(Dir / "folder");
    ASSERT_EQ(mkfifo((Dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink(Dir / "good", Dir / "link-to-good");
    fs::create_symlink("/dev/zero", Dir / "link-to-zero");
    int fd = open((Dir / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t(kHuge)), 0);
    close(fd);
  }
  void TearDown() override { fs::remove_all(Dir); }
};

struct Case {
  const char* Path;  // in the test's folder unless it starts with '/'
  size_t Most;
  OverLimit Over;
  const char* Expected;  // "FAULT BYTES | REASON"
};

TEST_F(DataFile, EachKindOfFileIsReadOrRefusedAtOnce) {
  const Case cases[] = {
      {"good", 16, OverLimit::Refuse, "None 5 | it was read"},
      {"link-to-good", 16, OverLimit::Refuse, "None 5 | it was read"},
      {"sixteen", 16, OverLimit::Refuse, "None 16 | it was read"},
      {"seventeen", 16, OverLimit::Refuse, "TooLarge 0 | the file is larger than 16 bytes"},
      {"seventeen", 16, OverLimit::KeepHead, "TooLarge 16 | the file is larger than 16 bytes"},
      {"missing", 16, OverLimit::Refuse, "Missing 0 | No such file or directory"},
      {"folder", 16, OverLimit::Refuse, "NotAFile 0 | it is a folder, not a file"},
      {"pipe", 16, OverLimit::Refuse, "NotAFile 0 | it is a pipe, not a file"},
      {"/dev/zero", 1 << 20, OverLimit::Refuse, "NotAFile 0 | it is a device, not a file"},
      {"link-to-zero", 1 << 20, OverLimit::Refuse, "NotAFile 0 | it is a device, not a file"},
      {"huge", 1 << 20, OverLimit::Refuse, "TooLarge 0 | the file is larger than 1 MB"},
      {"huge", 1 << 20, OverLimit::KeepHead, "TooLarge 1048576 | the file is larger than 1 MB"},
      // A regular file whose size on disk says 0: the read stops at the limit.
      {"/proc/self/maps", 16, OverLimit::Refuse, "TooLarge 0 | the file is larger than 16 bytes"},
      {"/proc/self/maps", 16, OverLimit::KeepHead,
       "TooLarge 16 | the file is larger than 16 bytes"},
  };
  for (const Case& c : cases) {
    std::string path = c.Path[0] == '/' ? c.Path : (Dir / c.Path).string();
    SCOPED_TRACE(path);
    bounded::Outcome outcome = bounded::Run([&] {
      long long before = BytesRead();
      std::string bytes;
      host::DataFileStatus status = host::ReadDataFile(path, c.Most, &bytes, c.Over);
      long long read = BytesRead() - before;
      return std::string(FaultName(status.Fault)) + " " + std::to_string(bytes.size()) + " | " +
             host::DataFileReason(status, c.Most) + "\n" + std::to_string(read);
    });
    ASSERT_TRUE(outcome.Finished) << "the read did not end";
    size_t split = outcome.Text.find('\n');
    EXPECT_EQ(outcome.Text.substr(0, split), c.Expected);
    // Nothing much is read beyond what is kept: never the huge file's gigabytes.
    EXPECT_LT(std::stoll(outcome.Text.substr(split + 1)), 2 << 20);
  }
}

TEST_F(DataFile, AnOpenedFileBlocksAsUsualAndKnowsItsSize) {
  host::DataFileStatus status;
  uint64_t size = 0;
  int fd = host::OpenDataFile((Dir / "link-to-good").string(), 16, &status, &size);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(status.Ok());
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  close(fd);
  EXPECT_LT(host::OpenDataFile((Dir / "huge").string(), kHuge - 1, &status), 0);
  EXPECT_EQ(status.Fault, DataFileFault::TooLarge);
  fd = host::OpenDataFile((Dir / "huge").string(), kHuge, &status);
  EXPECT_GE(fd, 0);
  if (fd >= 0) close(fd);
}

}  // namespace
