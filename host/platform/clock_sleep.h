// Sleeping the thread that keeps the ticks until an exact moment of the
// monotonic clock (CLOCK_MONOTONIC), and waking it as close to that moment as
// the system allows.
#pragma once

#include <cstdint>

namespace host {

// Asks the system to wake the calling thread from its sleeps as close to the
// due time as it can, instead of within its default slack.
void KeepWakingOnTime();

// Sleeps the calling thread until the monotonic clock reads `dueNanoseconds`;
// returns at once when that moment has passed. An interrupted sleep goes on.
void SleepUntilMonotonic(int64_t dueNanoseconds);

}  // namespace host
