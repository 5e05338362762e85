// The lock every copy of the game takes on a settings file while it reads and
// changes it, so that two copies never write over each other's changes.
// Internal to host/settings/.
#pragma once

#include <string>

namespace host {

// How long a copy waits for the lock before it goes on without it. Another
// copy holds it for a moment only; a copy that is stopped or hung must not
// stop this one.
constexpr int kProfileLockWaitMs = 3000;

// The lock file of the settings file at `path`: ".NAME.lock" in the folder of
// the name as given (a settings file that is a link has its lock beside the
// link). It is made with mode 0600 and never removed.
std::string ProfileLockPath(const std::string& path);

// Takes the lock of the settings file at `path`, making its folder as needed,
// and waits for it at most the lock wait (kProfileLockWaitMs unless a test set
// another); after a wait that ran out, the next calls take it only when it is
// free at once, until it is taken again. Returns the descriptor that holds it,
// or -1 when the game goes on without it; why is said on stderr once in a run.
// This is the one place that knows how the lock is made.
int LockProfile(const std::string& path);

// Releases a lock that LockProfile gave; -1 does nothing.
void UnlockProfile(int lock);

// For tests: the longest wait for the lock, in milliseconds; a new wait also
// lets the next failure be said again.
void SetProfileLockWait(int waitMs);

}  // namespace host
