// Collecting and writing the figures of a timed run.
#include "host/sdl/run_stats.h"

#include <cstdio>

#include "host/outputs/output_file.h"
#include "host/platform/process_times.h"

namespace host::sdl {

namespace {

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
  // A stretch counts when it began at or after the first tick. With the first tick at 10.0, waking
  // at 9.9 adds nothing, while waking at 10.4 and idling at 10.5 adds 0.1.
  if (first_ >= 0.0 && wokeAt_ >= first_) awake_ += now - wokeAt_;
}

void RunStats::IdleEnds(double now) { wokeAt_ = now; }

bool RunStats::Write(const std::string& path, double now, const ScreenFigures& screen,
                     const AudioTiming::Figures& audio) const {
  double ticking = last_ - first_;
  double running = first_ >= 0.0 ? now - first_ : 0.0;
  std::string text;
  auto line = [&text](const char* format, auto value) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, value);
    text += buffer;
  };
  line("ticks %ld\n", ticks_);
  line("seconds %.3f\n", ticking > 0.0 ? ticking : 0.0);
  // Ticks at 10.0, 10.5 and 11.0 span two intervals in one second, hence 2.00 and not 3.00. With
  // no tick or a single one the span is 0 and Share returns 0.
  line("ticks_per_second %.2f\n", Share(double(ticks_ - 1), ticking));
  line("cpu_share %.4f\n", Share(ProcessCpuSeconds() - cpuAtFirst_, running));
  line("tick_work_share %.4f\n", Share(awake_, ticking));
  line("draw_share %.4f\n", Share(screen.DrawSeconds, running));
  line("frames_shown %ld\n", screen.FramesShown);
  line("frames_per_second %.2f\n", Share(double(screen.FramesShown), running));
  // Appended directly, because a std::string cannot go through snprintf's variable arguments and a
  // long name would be cut at the buffer's size.
  text += "renderer " + screen.Renderer + "\n";
  line("audio_rate %d\n", audio.Rate);
  line("audio_block_frames %d\n", audio.BlockFrames);
  line("audio_blocks %ld\n", audio.Blocks);
  line("audio_late_blocks %ld\n", audio.LateBlocks);
  line("audio_worst_gap_ms %.2f\n", audio.WorstGapMs);
  return WriteWholeFile(path, text);
}

}  // namespace host::sdl
