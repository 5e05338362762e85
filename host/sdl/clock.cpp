// The real host's clock on CLOCK_MONOTONIC, with absolute sleeps so that a tick
// due at a given millisecond starts at that millisecond.
#include "host/sdl/clock.h"

#include <cstdint>

#include "host/platform/clock_sleep.h"

namespace host::sdl {

namespace {

constexpr int64_t kNanosPerSecond = 1000000000;

int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * kNanosPerSecond + t.tv_nsec; }

int64_t NowNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return Nanoseconds(now);
}

}  // namespace

MonotonicClock::MonotonicClock() {
  clock_gettime(CLOCK_MONOTONIC, &start_);
  // The thread that keeps the ticks wakes as close to the due time as the
  // system allows.
  KeepWakingOnTime();
}

DWORD MonotonicClock::Milliseconds() const {
  return static_cast<DWORD>((NowNanoseconds() - Nanoseconds(start_)) / 1000000);
}

double MonotonicClock::Seconds() const {
  return double(NowNanoseconds() - Nanoseconds(start_)) / double(kNanosPerSecond);
}

double MonotonicClock::SecondsUntil(DWORD dueMs) const {
  int64_t due = Nanoseconds(start_) + int64_t(dueMs) * 1000000;
  return double(due - NowNanoseconds()) / double(kNanosPerSecond);
}

void MonotonicClock::SleepUntil(DWORD dueMs) const {
  SleepUntilMonotonic(Nanoseconds(start_) + int64_t(dueMs) * 1000000);
}

}  // namespace host::sdl
