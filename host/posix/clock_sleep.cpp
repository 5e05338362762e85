// The desktop's exact sleep: an absolute sleep on the monotonic clock, with the
// thread's timer slack at its least.
#include "host/platform/clock_sleep.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace host {

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;

}  // namespace

// The default slack is 50 microseconds.
void KeepWakingOnTime() { prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL); }

void SleepUntilMonotonic(int64_t dueNanoseconds) {
  timespec wake;
  wake.tv_sec = static_cast<time_t>(dueNanoseconds / kNanosPerSecond);
  wake.tv_nsec = static_cast<long>(dueNanoseconds % kNanosPerSecond);
  // An absolute sleep that a signal interrupts is simply resumed.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
  }
}

}  // namespace host
