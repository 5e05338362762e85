// A scratch file name of this test process's own. ctest runs every test as a
// process of its own and several at once, so a fixed name in the temporary
// folder would be written, read and removed by two tests at the same time.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

inline std::string TempFileName(const std::string& name) {
  return ::testing::TempDir() + "zorvites_" + std::to_string(getpid()) + "_" + name;
}
