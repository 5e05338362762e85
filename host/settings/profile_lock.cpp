// The settings file's lock: an exclusive flock() on a lock file beside it.
// The settings file itself cannot carry the lock, since every save replaces it
// by a rename: a copy waiting on the old file would get a lock nobody heeds.
// In a browser flock() succeeds without locking anything.
#include "host/settings/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "host/settings/profile_store.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

int gWaitMs = kProfileLockWaitMs;
bool gFailureSaid = false;
// The last wait ran out: until the lock is taken again, it is taken only when
// it is free at once, so that a copy hung with the lock stalls no later save.
bool gGaveUp = false;

// Says once in a run why the game goes on without the lock.
void SayGoingOn(const std::string& lockPath, const std::string& why) {
  if (gFailureSaid) return;
  gFailureSaid = true;
  std::fprintf(stderr, "zorvites: the settings lock %s %s; going on without it\n", lockPath.c_str(),
               why.c_str());
}

void Pause(long microseconds) {
  timespec pause = {0, microseconds * 1000};
  nanosleep(&pause, nullptr);
}

// Takes the lock on `fd` within the wait. Returns an empty text, or why it
// was not taken.
std::string WaitForLock(int fd) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(gGaveUp ? 0 : gWaitMs);
  long pauseUs = 50;
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      gGaveUp = false;
      return "";
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return std::string("cannot be taken (") + std::strerror(errno) + ")";
    if (Clock::now() >= deadline) {
      gGaveUp = true;
      return "was held by another copy of the game for more than " + std::to_string(gWaitMs) +
             " ms";
    }
    Pause(pauseUs);
    pauseUs = std::min(pauseUs * 2, 5000L);
  }
}

}  // namespace

std::string ProfileLockPath(const std::string& path) {
  std::string directory, base;
  SplitProfilePath(path, &directory, &base);
  return (directory == "/" ? "" : directory) + "/." + base + ".lock";
}

int LockProfile(const std::string& path) {
  std::string lockPath = ProfileLockPath(path);
  std::string directory, base;
  SplitProfilePath(path, &directory, &base);
  if (int error = MakeProfileFolders(directory)) {
    SayGoingOn(lockPath, std::string("cannot be made (") + std::strerror(error) + ")");
    return -1;
  }
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) {
    SayGoingOn(lockPath, std::string("cannot be opened (") + std::strerror(errno) + ")");
    return -1;
  }
  std::string why = WaitForLock(fd);
  if (why.empty()) return fd;
  close(fd);
  SayGoingOn(lockPath, why);
  return -1;
}

void UnlockProfile(int lock) {
  if (lock < 0) return;
  // Released outright: a child started meanwhile may share the descriptor.
  flock(lock, LOCK_UN);
  close(lock);
}

void SetProfileLockWait(int waitMs) {
  gWaitMs = waitMs;
  gFailureSaid = false;
  gGaveUp = false;
}

}  // namespace host
