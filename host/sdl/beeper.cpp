// The message beep on an SDL audio queue.
#include "host/sdl/beeper.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/window.h"

namespace host::sdl {

namespace {

// Synthesises a short sine tone and queues it on a device opened at the first beep. Opening is
// tried only once: after a failure, or once the device has been closed, later beeps return
// silently.
constexpr int kRate = 44100;
constexpr double kToneSeconds = 0.080;
constexpr double kFadeSeconds = 0.005;
constexpr double kLoudness = 0.25;

// One tone, faded in and out so that it does not click.
std::vector<int16_t> Tone(int rate, double frequency) {
  const double pi = std::acos(-1.0);
  size_t count = size_t(rate * kToneSeconds);
  size_t fade = size_t(rate * kFadeSeconds);
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    // Gain follows the distance to the nearer end: at 44100 Hz the fade is 220 samples, so sample
    // 110 gets half and both ends are zero.
    double edge = std::fmin(1.0, double(std::min(i, count - 1 - i)) / double(fade));
    double value = std::sin(2.0 * pi * frequency * double(i) / rate) * kLoudness * edge;
    samples[i] = static_cast<int16_t>(std::lround(value * 32767.0));
  }
  return samples;
}

// A tone on an audio device of the beep's own.
class ToneBeeper final : public Beeper {
 public:
  ToneBeeper() = default;
  ~ToneBeeper() override { Close(); }
  ToneBeeper(const ToneBeeper&) = delete;
  ToneBeeper& operator=(const ToneBeeper&) = delete;

  void Beep(unsigned type, AudioOut& mixer) override;
  void Close() override;

 private:
  bool Open();

  uint32_t device_ = 0;
  int rate_ = 0;
  bool tried_ = false;
};

void ToneBeeper::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

bool ToneBeeper::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void ToneBeeper::Beep(unsigned type, AudioOut& /*mixer*/) {
  if (!Open()) return;
  std::vector<int16_t> tone = Tone(rate_, (type & 0xF0) == MB_ICONHAND ? 440.0 : 880.0);
  // A new beep replaces one still waiting to sound.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, tone.data(), Uint32(tone.size() * sizeof(int16_t)));
}

}  // namespace

std::unique_ptr<Beeper> MakeBeeper() { return std::make_unique<ToneBeeper>(); }

}  // namespace host::sdl
