// Oscillators, noise, filter, envelopes and WAV encoding for sfxgen.
#include "tools/sfxgen/synth.h"

#include <algorithm>
#include <cmath>
#include <string>

// Supplies the sample-by-sample sources and shapers, the whole-buffer finishing steps and the WAV
// encoder. Noise, Phase and LowPass update their state on every call, so call order affects the
// sound, while Harmonics and Envelope depend on their arguments alone. Fade and SetPeak change the
// buffer in place, and WavBytes encodes the finished result.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // A nonzero state never becomes zero here, and the constructor replaces a zero seed. State
  // 2147483648 maps to 0.
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

double Phase::Step(double hz) {
  double now = phase_;
  // Adding up increments keeps the wave continuous when hz changes. Wrapping at a full turn leaves
  // whole-number harmonics unaffected.
  phase_ = std::fmod(phase_ + 2 * kPi * hz / kSampleRate, 2 * kPi);
  return now;
}

float LowPass::Run(float in, double cutoffHz) {
  double coefficient = 1 - std::exp(-2 * kPi * cutoffHz / kSampleRate);
  state_ += static_cast<float>(coefficient) * (in - state_);
  return state_;
}

float Harmonics(double phase, double hz, const std::vector<float>& weights) {
  // Each harmonic fades out over the top tenth of the band instead of
  // vanishing at once, which would click.
  const double nyquist = kSampleRate / 2.0;
  float sum = 0;
  for (size_t k = 0; k < weights.size(); ++k) {
    // Full level holds up to 9922.5 Hz and reaches zero at 11025; a harmonic at 10500 Hz gets
    // about 0.48. Higher harmonics have even less room, so the loop can stop.
    double room = (nyquist - hz * (k + 1)) / (0.1 * nyquist);
    if (room <= 0) break;
    float taper = static_cast<float>(std::min(room, 1.0));
    sum += taper * weights[k] * static_cast<float>(std::sin(phase * (k + 1)));
  }
  return sum;
}

float Envelope(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

Samples Silence(double seconds) {
  return Samples(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f);
}

double TimeOf(size_t index) { return static_cast<double>(index) / kSampleRate; }

void Fade(Samples* sound, double inSeconds, double outSeconds) {
  size_t in = static_cast<size_t>(inSeconds * kSampleRate);
  size_t out = static_cast<size_t>(outSeconds * kSampleRate);
  size_t count = sound->size();
  for (size_t i = 0; i < count; ++i) {
    double gain = 1;
    if (i < in) gain *= 0.5 - 0.5 * std::cos(kPi * i / in);
    if (count - 1 - i < out) gain *= 0.5 - 0.5 * std::cos(kPi * (count - 1 - i) / out);
    (*sound)[i] *= static_cast<float>(gain);
  }
}

void SetPeak(Samples* sound, double peakDb) {
  float peak = 0;
  for (float sample : *sound) peak = std::max(peak, std::fabs(sample));
  if (peak == 0) return;
  float gain = static_cast<float>(std::pow(10.0, peakDb / 20) / peak);
  for (float& sample : *sound) sample *= gain;
}

namespace {

void Put(std::vector<uint8_t>* out, uint32_t value, int bytes) {
  // Lowest byte first: 0x1234 in two bytes becomes 34 12.
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutId(std::vector<uint8_t>* out, const char* id) { out->insert(out->end(), id, id + 4); }

}  // namespace

std::vector<uint8_t> WavBytes(const Samples& sound) {
  uint32_t dataBytes = static_cast<uint32_t>(sound.size() * 2);
  std::vector<uint8_t> out;
  PutId(&out, "RIFF");
  Put(&out, 36 + dataBytes, 4);
  PutId(&out, "WAVE");
  PutId(&out, "fmt ");
  Put(&out, 16, 4);
  Put(&out, 1, 2);  // PCM
  Put(&out, 1, 2);  // mono
  Put(&out, kSampleRate, 4);
  Put(&out, kSampleRate * 2, 4);
  Put(&out, 2, 2);
  Put(&out, 16, 2);
  PutId(&out, "data");
  Put(&out, dataBytes, 4);
  for (float sample : sound) {
    long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    Put(&out, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
  }
  return out;
}
