// tickprobe: the frame loop's pacing rule with nothing else around it.
//
// It keeps the game's rule exactly (a tick when at least 5 ms have passed
// since the last one, the last tick's millisecond as the new start, absolute
// sleeps to the millisecond the next tick is due) but draws nothing and talks
// to no window, so its rate is the best this machine's timers allow. The tick
// measurement script runs it beside the game for comparison.
//
// Usage: tickprobe SECONDS
#include <sys/prctl.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int64_t kNanosPerMs = 1000000;

int64_t Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1000 * kNanosPerMs + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 0;
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: tickprobe SECONDS\n");
    return 2;
  }
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);

  const int64_t start = Now();
  auto milliseconds = [start] { return (Now() - start) / kNanosPerMs; };
  int64_t lastTick = milliseconds();
  long ticks = 0;
  long lateWakes = 0;  // woke a whole millisecond or more after the due time
  while (milliseconds() < int64_t(seconds) * 1000) {
    int64_t now = milliseconds();
    if (now - lastTick > 4) {
      lastTick = now;
      ++ticks;
      continue;
    }
    int64_t due = start + (lastTick + 5) * kNanosPerMs;
    timespec wake{static_cast<time_t>(due / (1000 * kNanosPerMs)),
                  static_cast<long>(due % (1000 * kNanosPerMs))};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
    }
    if (Now() - due >= kNanosPerMs) ++lateWakes;
  }
  std::printf("ticks_per_second %.2f\nlate_wakes %ld\n", double(ticks) / seconds, lateWakes);
  return 0;
}
