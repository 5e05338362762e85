// Timing the mixer's blocks on the audio thread.
#include "host/sdl/audio_timing.h"

#include <chrono>

namespace host::sdl {

namespace {

constexpr double kTickMs = 5.0;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void AudioTiming::Start(int rate, int bytesPerFrame) {
  rate_ = rate;
  bytesPerFrame_ = bytesPerFrame;
  lastNs_ = -1;
}

// A block is late when it is done more than two block durations after the one
// before it: the device has played the previous block and the one it held.
void AudioTiming::BlockMixed(int bytes) {
  int64_t now = NowNs();
  int perFrame = bytesPerFrame_.load();
  int rate = rate_.load();
  if (perFrame <= 0 || rate <= 0) return;
  int frames = bytes / perFrame;
  blockFrames_ = frames;
  blocks_++;
  int64_t last = lastNs_.exchange(now);
  if (last < 0) return;
  int64_t gap = now - last;
  if (gap > worstGapNs_.load()) worstGapNs_ = gap;
  if (double(gap) > 2.0 * 1e9 * frames / rate) late_++;
}

AudioTiming::Figures AudioTiming::Read() const {
  Figures figures;
  figures.Rate = rate_;
  figures.BlockFrames = blockFrames_;
  figures.Blocks = blocks_;
  figures.LateBlocks = late_;
  figures.WorstGapMs = double(worstGapNs_.load()) / 1e6;
  return figures;
}

double AudioTiming::Figures::BlockMs() const {
  return Rate > 0 ? 1000.0 * BlockFrames / Rate : 0.0;
}

double AudioTiming::Figures::WorstLatencyMs() const { return kTickMs + 2.0 * BlockMs(); }

}  // namespace host::sdl
