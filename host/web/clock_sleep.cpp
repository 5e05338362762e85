// The page's sleep: its C library takes every sleep as relative (it ignores
// TIMER_ABSTIME), so the time left until the due moment is slept; a page's
// worker has no timer slack to set.
#include "host/platform/clock_sleep.h"

#include <ctime>

namespace host {

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;

}  // namespace

void KeepWakingOnTime() {}

void SleepUntilMonotonic(int64_t dueNanoseconds) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  int64_t left = dueNanoseconds - (int64_t(now.tv_sec) * kNanosPerSecond + now.tv_nsec);
  if (left <= 0) return;
  timespec wake;
  wake.tv_sec = static_cast<time_t>(left / kNanosPerSecond);
  wake.tv_nsec = static_cast<long>(left % kNanosPerSecond);
  clock_nanosleep(CLOCK_MONOTONIC, 0, &wake, nullptr);
}

}  // namespace host
