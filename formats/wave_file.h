// WAV files of uncompressed sound (RIFF/WAVE): the reader that checks a file's
// bytes and says where its samples are and how to take them, or why it will
// not play them. No decoding, and nothing but the bytes it is handed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

// How one sample is stored, always little-endian as the format has it.
enum class WaveEncoding {
  Unsigned8,  // 8-bit PCM, 128 is silence
  Signed16,
  Signed24,  // three bytes a sample
  Signed32,
  Float32,  // IEEE floating point, -1 to 1
  Float64,
};

// A sound the reader accepted. Its samples are the Frames * FrameBytes()
// bytes from DataOffset on, channels interleaved, all inside the bytes read.
struct WaveSound {
  WaveEncoding Encoding = WaveEncoding::Signed16;
  int Channels = 1;   // 1 or 2
  uint32_t Rate = 0;  // frames a second, kLowestWaveRate ... kHighestWaveRate
  size_t DataOffset = 0;
  size_t Frames = 0;  // at least one, at most kLongestWaveSeconds * Rate

  int SampleBytes() const;
  size_t FrameBytes() const { return size_t(SampleBytes()) * size_t(Channels); }
};

// The rates a sound may have. Below 1000 Hz nothing but a hum is left to hear,
// and resampling to the mixer's 44100 Hz would multiply the sound's size by
// more than 44; 384000 Hz is the highest rate sound hardware offers.
constexpr uint32_t kLowestWaveRate = 1000;
constexpr uint32_t kHighestWaveRate = 384000;
// The longest sound accepted. The game's own effects last up to about a second
// and each cuts off the one before, so nothing longer is ever heard whole; 30
// seconds leave room for a mod's own, and keep a sound as the mixer holds it
// (44100 Hz, stereo, 16 bits) at 5.3 MB at most.
constexpr uint32_t kLongestWaveSeconds = 30;

// Checks the `size` bytes at `bytes` and, when they are a WAV file of plain PCM
// or IEEE float samples (also in the extensible form), in one or two channels,
// at a rate and a length within the bounds above, fills `sound` and returns
// true. Otherwise returns false with a short reason in `why` (when not null)
// to follow "cannot be played: ", such as "it is not a WAV file". Never reads
// outside the bytes given.
//
// The chunks are walked from the start to the end of the bytes, whatever the
// RIFF header says of its length (writers that stream leave it 0 or wrong); the
// first "fmt " and the first "data" chunk count, in either order. A data chunk
// that claims more bytes than there are is cut to the whole frames present, as
// a file cut short in a download still holds its first part.
bool ParseWave(const uint8_t* bytes, size_t size, WaveSound* sound, std::string* why = nullptr);

}  // namespace host
