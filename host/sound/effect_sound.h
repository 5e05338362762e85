// A sound effect as the host keeps it once read and checked: the WAV file's
// bytes and where its samples are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/wave_file.h"

namespace host {

struct EffectSound {
  std::string Path;            // as the program looked for it
  uint64_t Serial = 0;         // a number of its own for each read of a file, from 1
  std::vector<uint8_t> Bytes;  // the whole file
  WaveSound Wave;              // accepted by ParseWave for these bytes

  const uint8_t* Samples() const { return Bytes.data() + Wave.DataOffset; }
  size_t SamplesSize() const { return Wave.Frames * Wave.FrameBytes(); }
};

// Reads the WAV file at `path` and checks it with ParseWave; false with a
// reason to follow "cannot be played: " otherwise. `*missing` is set when the
// file is not there at all.
bool ReadEffect(const std::string& path, EffectSound* sound, std::string* why, bool* missing);

}  // namespace host
