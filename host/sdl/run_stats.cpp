// Collecting and writing the figures of a timed run.
#include "host/sdl/run_stats.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace host::sdl {

namespace {

double ProcessCpuSeconds() {
  rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Share(double part, double whole) { return whole > 0.0 ? part / whole : 0.0; }

}  // namespace

void RunStats::Presented(double now) {
  if (ticks_++ == 0) {
    first_ = now;
    cpuAtFirst_ = ProcessCpuSeconds();
  }
  last_ = now;
}

void RunStats::IdleBegins(double now) {
  if (first_ >= 0.0 && wokeAt_ >= first_) awake_ += now - wokeAt_;
}

void RunStats::IdleEnds(double now) { wokeAt_ = now; }

bool RunStats::Write(const std::string& path, double now, const ScreenFigures& screen) const {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "zorvites: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
  }
  double ticking = last_ - first_;
  double running = first_ >= 0.0 ? now - first_ : 0.0;
  std::fprintf(out, "ticks %ld\n", ticks_);
  std::fprintf(out, "seconds %.3f\n", ticking > 0.0 ? ticking : 0.0);
  std::fprintf(out, "ticks_per_second %.2f\n", Share(double(ticks_ - 1), ticking));
  std::fprintf(out, "cpu_share %.4f\n", Share(ProcessCpuSeconds() - cpuAtFirst_, running));
  std::fprintf(out, "tick_work_share %.4f\n", Share(awake_, ticking));
  std::fprintf(out, "draw_share %.4f\n", Share(screen.DrawSeconds, running));
  std::fprintf(out, "frames_shown %ld\n", screen.FramesShown);
  std::fprintf(out, "frames_per_second %.2f\n", Share(double(screen.FramesShown), running));
  std::fprintf(out, "renderer %s\n", screen.Renderer.c_str());
  bool ok = std::fclose(out) == 0;
  if (!ok) std::fprintf(stderr, "zorvites: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace host::sdl
