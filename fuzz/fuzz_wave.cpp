// WAV files of any content: the reader accepts them or names a fault, never
// reads outside the bytes, and an accepted sound lies inside them within the
// bounds of rate, channels and length; converted to the mixer's format it
// stays within the size those bounds allow.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/sdl/effect_samples.h"
#include "host/sound/effect_sound.h"

namespace {

constexpr int kMixerRate = 44100;
constexpr uint16_t kMixerFormat = AUDIO_S16SYS;
constexpr int kMixerChannels = 2;

[[noreturn]] void Fail(const char* reason) {
  std::fprintf(stderr, "finding: %s\n", reason);
  std::abort();
}

void Check(const host::WaveSound& wave, size_t size) {
  if (wave.Channels < 1 || wave.Channels > 2) Fail("a channel count out of bounds");
  if (wave.Rate < host::kLowestWaveRate || wave.Rate > host::kHighestWaveRate)
    Fail("a rate out of bounds");
  if (wave.Frames == 0) Fail("a sound of no frames");
  if (uint64_t(wave.Frames) > uint64_t(host::kLongestWaveSeconds) * wave.Rate)
    Fail("a sound longer than the limit");
  if (wave.DataOffset > size || wave.Frames * wave.FrameBytes() > size - wave.DataOffset)
    Fail("samples outside the bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::EffectSound sound;
  std::string why;
  if (!host::ParseWave(data, size, &sound.Wave, &why)) {
    if (why.empty()) Fail("a refusal without a reason");
    return 0;
  }
  Check(sound.Wave, size);
  sound.Bytes.assign(data, data + size);
  std::vector<uint8_t> mixed;
  host::sdl::MixerFormat to{kMixerRate, kMixerFormat, kMixerChannels};
  if (!host::sdl::ConvertEffect(sound, to, &mixed, &why)) return 0;
  // The longest sound at the mixer's rate, with a block of slack for the resampler.
  uint64_t most = (uint64_t(host::kLongestWaveSeconds) * kMixerRate + 4096) * 4;
  if (mixed.size() > most) Fail("a converted sound larger than its bounds allow");
  return 0;
}
