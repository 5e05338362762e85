// The real host's clock on CLOCK_MONOTONIC, with absolute sleeps so that a tick
// due at a given millisecond starts at that millisecond.
#include "host/sdl/clock.h"

#ifndef __EMSCRIPTEN__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <cstdint>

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
  // kernel allows instead of within its default slack of 50 microseconds (a
  // page's worker has no such slack to set).
#ifndef __EMSCRIPTEN__
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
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
  int64_t due = Nanoseconds(start_) + int64_t(dueMs) * 1000000;
  timespec wake;
  wake.tv_sec = static_cast<time_t>(due / kNanosPerSecond);
  wake.tv_nsec = static_cast<long>(due % kNanosPerSecond);
#ifdef __EMSCRIPTEN__
  // A page's C library takes every sleep as relative (it ignores TIMER_ABSTIME):
  // there the time left until the due moment is slept.
  int64_t left = due - NowNanoseconds();
  if (left <= 0) return;
  wake.tv_sec = static_cast<time_t>(left / kNanosPerSecond);
  wake.tv_nsec = static_cast<long>(left % kNanosPerSecond);
  clock_nanosleep(CLOCK_MONOTONIC, 0, &wake, nullptr);
#else
  // An absolute sleep that a signal interrupts is simply resumed.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
  }
#endif
}

}  // namespace host::sdl
