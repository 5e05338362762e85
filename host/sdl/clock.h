// The real host's clock: milliseconds on the monotonic clock since the backend
// started, and a sleep that wakes at an exact millisecond of that clock.
#pragma once

#include <ctime>

#include "host/types.h"

namespace host::sdl {

class MonotonicClock {
 public:
  MonotonicClock();

  // Whole milliseconds since construction.
  DWORD Milliseconds() const;
  // Seconds since construction, with the clock's full resolution.
  double Seconds() const;
  // Sleeps until the clock reads dueMs milliseconds; returns at once when that
  // moment has passed. Never oversleeps by the rounding of a relative sleep.
  void SleepUntil(DWORD dueMs) const;
  // Seconds left until the clock reads dueMs (negative once it has passed).
  double SecondsUntil(DWORD dueMs) const;

 private:
  timespec start_;
};

}  // namespace host::sdl
