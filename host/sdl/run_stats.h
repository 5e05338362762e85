// Figures of a timed run of the real window (--stats-out): ticks, their rate,
// the process's CPU share, how many frames reached the screen and how the
// sound's blocks kept time.
#pragma once

#include <string>

#include "host/sdl/audio_timing.h"

namespace host::sdl {

class RunStats {
 public:
  // A tick presented its frame at `now` (seconds of the backend's clock).
  void Presented(double now);
  // The loop goes idle / wakes up; the awake time between ticks is the ticks' own work.
  void IdleBegins(double now);
  void IdleEnds(double now);

  // What the screen did: frames shown and the time its drawing thread spent on them.
  struct ScreenFigures {
    long FramesShown;
    double DrawSeconds;
    std::string Renderer;
  };
  // Writes `key value` lines. Returns false (with the reason on stderr) when
  // the file cannot be written.
  bool Write(const std::string& path, double now, const ScreenFigures& screen,
             const AudioTiming::Figures& audio) const;

 private:
  long ticks_ = 0;
  double first_ = -1.0;
  double last_ = -1.0;
  double cpuAtFirst_ = 0.0;
  double awake_ = 0.0;
  double wokeAt_ = -1.0;
};

}  // namespace host::sdl
