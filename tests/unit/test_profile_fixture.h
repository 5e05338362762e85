// A settings directory of its own for each settings-file test: a fresh
// temporary folder whose `config/` subfolder (not yet made) is the settings
// directory, a recording backend, and helpers to put and take whole files.
// Putting or taking a file first ends the settings service's stretch, as the
// game's wait for its next message would.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/profile.h"
#include "host/services/notices.h"
#include "host/settings/config_dir.h"
#include "host/settings/profile_lock.h"
#include "host/settings/profile_session.h"
#include "host/settings/profile_store.h"
#include "test_host_backend.h"

namespace testing_profile {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvites-profile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    config_ = root_ / "config";
    host::EndProfileStretch();
    host::SettleConfigDir(config_.string());
    host::ResetProfileWriteNotice();
  }
  void TearDown() override {
    host::EndProfileStretch();
    host::SettleConfigDir("");
    fs::remove_all(root_);
  }

  // The settings file `name` of the settings directory.
  fs::path File(const char* name = "Zorvites.ini") const { return config_ / name; }

  // Removes the settings directory with everything in it.
  void RemoveConfig() {
    host::EndProfileStretch();
    fs::remove_all(config_);
  }

  void Put(const std::string& content, const char* name = "Zorvites.ini") {
    host::EndProfileStretch();
    fs::create_directories(config_);
    std::ofstream(File(name), std::ios::binary) << content;
  }

  static std::string Take(const fs::path& path) {
    host::EndProfileStretch();
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string Take() const { return Take(File()); }

  // The file as another copy of the game would read it now: the stretch is
  // left as it is.
  std::string Peek() const {
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // True when another copy of the game would get the settings lock now.
  bool LockIsFree() const {
    std::string lock = host::ProfileLockPath(File().string());
    int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
  }

  // The value of a key, read into a buffer of `size` characters.
  static std::string Read(const char* section, const char* key, const char* defaultValue = "?",
                          DWORD size = 100, const char* file = "Zorvites.ini") {
    std::string buffer(size + 1, '#');
    DWORD length = GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), size, file);
    EXPECT_EQ(buffer[length], '\0');
    return buffer.substr(0, length);
  }

  testing_host::InstalledBackend backend_;
  fs::path root_;
  fs::path config_;
};

}  // namespace testing_profile
