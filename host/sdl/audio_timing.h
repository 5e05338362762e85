// The mixer's blocks as the audio thread delivers them: their size, and how
// often one came so late after the one before it that a sound device holding
// one block beside the one it plays would have run dry (an underrun).
#pragma once

#include <atomic>
#include <cstdint>

namespace host::sdl {

class AudioTiming {
 public:
  // The device mixes `rate` frames a second of `bytesPerFrame` bytes each.
  void Start(int rate, int bytesPerFrame);
  // A block of `bytes` has been mixed (called on the audio thread).
  void BlockMixed(int bytes);

  struct Figures {
    int Rate = 0;
    int BlockFrames = 0;  // 0 until the first block has been mixed
    long Blocks = 0;
    long LateBlocks = 0;
    double WorstGapMs = 0.0;
    double BlockMs() const;
    // From a key press to its effect sounding, at the worst: the key waits for
    // the next tick (5 ms), the effect for the next block to be mixed, and that
    // block for the one the device is playing.
    double WorstLatencyMs() const;
  };
  Figures Read() const;

 private:
  std::atomic<int> rate_{0};
  std::atomic<int> bytesPerFrame_{0};
  std::atomic<int> blockFrames_{0};
  std::atomic<long> blocks_{0};
  std::atomic<long> late_{0};
  std::atomic<int64_t> worstGapNs_{0};
  std::atomic<int64_t> lastNs_{-1};  // when the last block was done
};

}  // namespace host::sdl
