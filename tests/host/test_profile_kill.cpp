// A writer killed at random moments never leaves a damaged, empty or mixed
// settings file: after every kill each line is whole, the other lines are as
// they were, and the score keys hold one whole table, the one before a save or
// the one after it.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "fixtures/settings_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_profile::ProfileTest;

const char* const kKept = "; written by hand\n[Settings]\nJoyStick=JOY2\n\n";

// Two tables of different lengths, so that a cut write would show.
std::string TableValue(int table, int rank) {
  char value[50];
  if (table == 0) {
    std::snprintf(value, sizeof value, "%d, %s", 1000 * rank, "Ann");
  } else {
    std::snprintf(value, sizeof value, "%d, %s", -7 * rank, "Bartholomew of the long name");
  }
  return value;
}

void SaveTable(int table) {
  for (int rank = 1; rank <= 10; ++rank) {
    std::string key = "High" + std::to_string(rank);
    WritePrivateProfileStringA("Scores", key.c_str(), TableValue(table, rank).c_str(),
                               "Zorvites.ini");
  }
}

// The child: saves the two tables in turn, each between two waits as the
// game's save is, until it is killed (or, should the test have gone away,
// after a few seconds).
[[noreturn]] void SaveForever() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
    SaveTable(round % 2);
    host::EndProfileStretch();
  }
  _exit(0);
}

// Checks the whole file; marks in `seen` the table it holds.
void CheckFile(const std::string& text, bool seen[2]) {
  std::string expectedStart = std::string(kKept) + "[Scores]\n";
  ASSERT_EQ(text.compare(0, expectedStart.size(), expectedStart), 0) << text;
  size_t at = expectedStart.size();
  int table = -1;
  for (int rank = 1; rank <= 10; ++rank) {
    size_t end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos) << "line " << rank << " is cut:\n" << text;
    std::string line = text.substr(at, end - at);
    std::string key = "High" + std::to_string(rank) + "=";
    int from = line == key + TableValue(0, rank) ? 0 : line == key + TableValue(1, rank) ? 1 : -1;
    ASSERT_NE(from, -1) << "bad line '" << line << "' in:\n" << text;
    if (table < 0) table = from;
    ASSERT_EQ(from, table) << "two tables mixed in:\n" << text;
    at = end + 1;
  }
  ASSERT_EQ(at, text.size()) << text;
  seen[table] = true;
}

int Leftovers(const fs::path& folder) {
  int count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++count;
  }
  return count;
}

TEST_F(ProfileTest, KilledWritersLeaveAWholeFile) {
  Put(kKept);
  SaveTable(0);
  host::EndProfileStretch();  // the children must not share this stretch's lock
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(25);
  int kills = 0;
  bool seen[2] = {false, false};
  while (kills < 150 && std::chrono::steady_clock::now() < deadline) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever();
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) ++kills;
    CheckFile(Take(), seen);
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(kills, 100);
  EXPECT_TRUE(seen[0] && seen[1]) << "the writers never got a table written";

  // The next save (of the table the file does not hold) clears what the
  // killed writers left behind.
  bool now[2] = {false, false};
  CheckFile(Take(), now);
  int other = now[0] ? 1 : 0;
  SaveTable(other);
  host::EndProfileStretch();
  EXPECT_EQ(Leftovers(config_), 0);
  bool last[2] = {false, false};
  CheckFile(Take(), last);
  EXPECT_TRUE(last[other]);
}

}  // namespace
