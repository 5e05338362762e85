// Building blocks for the game's sound effects: a fixed-seed noise source,
// oscillators, a sweepable low-pass filter, and the finishing steps (fades,
// peak level, 16-bit PCM WAV bytes). Everything is deterministic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// White noise in [-1, 1) from a 32-bit xorshift generator.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  float Next();
  // True with the given chance (0-1).
  bool Chance(double chance) { return (Next() + 1) * 0.5f < chance; }

 private:
  uint32_t state_;
};

// A phase accumulator: each step advances by `hz` and returns the phase in
// radians, so a tone can sweep smoothly.
class Phase {
 public:
  double Step(double hz);

 private:
  double phase_ = 0;
};

// One-pole low-pass filter whose cut-off may change every sample.
class LowPass {
 public:
  float Run(float in, double cutoffHz);

 private:
  float state_ = 0;
};

// A partial series without aliasing: weights[k] is the level of harmonic
// k + 1, and harmonics near or above the Nyquist frequency are left out.
float Harmonics(double phase, double hz, const std::vector<float>& weights);

// An envelope that rises linearly over `attack` seconds and then decays
// exponentially with time constant `decay`.
float Envelope(double t, double attack, double decay);

Samples Silence(double seconds);
double TimeOf(size_t index);

// Raised-cosine fades at both ends, so the sound starts and stops at zero.
void Fade(Samples* sound, double inSeconds, double outSeconds);
// Scales the sound so its largest sample sits at `peakDb` dB full scale.
void SetPeak(Samples* sound, double peakDb);
// The sound as a RIFF WAVE file: PCM, one channel, 16 bits, kSampleRate.
std::vector<uint8_t> WavBytes(const Samples& sound);
