// Recipes of the five sound effects. Every sound fades in and out over a few
// milliseconds and peaks at -3 dB full scale; noise comes from fixed seeds.
#include "tools/sfxgen/effects.h"

#include <cmath>

namespace {

// Each recipe fills a silent buffer sample by sample from oscillators and, in three of them,
// filtered noise, shapes the parts with envelopes and passes the mix to Finish. Oscillators, noise
// and filters are local and carry state from one sample to the next, so samples must be computed
// in order. Finish rescales the result, so the gains inside a recipe only set the balance between
// its parts.
constexpr double kPeakDb = -3.0;

Samples Finish(Samples sound, double fadeIn, double fadeOut) {
  Fade(&sound, fadeIn, fadeOut);
  SetPeak(&sound, kPeakDb);
  return sound;
}

// A frequency gliding exponentially from `from` to `to` with time constant `tau`.
double Glide(double t, double from, double to, double tau) {
  // After one tau about 37% of the distance is left: 2600 to 260 Hz has reached about 1121 Hz.
  return to + (from - to) * std::exp(-t / tau);
}

}  // namespace

Samples Photon() {
  Samples sound = Silence(0.2);
  Phase main, shimmer;
  const std::vector<float> bright = {1.0f, 0.45f, 0.3f, 0.2f, 0.12f};
  for (size_t i = 0; i < sound.size(); ++i) {
    double t = TimeOf(i);
    double hz = Glide(t, 2600, 260, 0.055);
    float tone = Harmonics(main.Step(hz), hz, bright);
    // The added 40 Hz keeps this partial off an exact 1.5 ratio: 3940 Hz against 2600 at the
    // start.
    tone += 0.35f * std::sin(static_cast<float>(shimmer.Step(hz * 1.5 + 40)));
    sound[i] = tone * Envelope(t, 0.002, 0.07);
  }
  return Finish(sound, 0.003, 0.02);
}

Samples Pop() {
  Samples sound = Silence(0.2);
  Phase body;
  Noise noise(0x5EED0001u);
  LowPass crunchFilter;
  float held = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    double t = TimeOf(i);
    double hz = Glide(t, 950, 110, 0.028);
    float bloop = std::sin(static_cast<float>(body.Step(hz))) * Envelope(t, 0.002, 0.05);
    if (i % 9 == 0) held = noise.Next();  // sample-and-hold: a coarse, crunchy grain
    float crunch = crunchFilter.Run(held, 3500) * Envelope(t, 0.001, 0.02) * 2.2f;
    sound[i] = bloop + crunch;
  }
  return Finish(sound, 0.002, 0.03);
}

Samples Splat() {
  Samples sound = Silence(0.22);
  Phase thud;
  Noise noise(0x5EED0002u);
  LowPass wet;
  float droplet = 1;
  for (size_t i = 0; i < sound.size(); ++i) {
    double t = TimeOf(i);
    // Chance draws from the same generator as the splash, so moving this line changes all the
    // noise after it.
    if (i % 110 == 0) droplet = noise.Chance(0.55) ? 1.0f : 0.35f;  // uneven 5 ms clumps
    float splash = wet.Run(noise.Next(), Glide(t, 7000, 350, 0.045)) * 2.5f;
    splash *= droplet * Envelope(t, 0.002, 0.06);
    float low = std::sin(static_cast<float>(thud.Step(Glide(t, 150, 70, 0.04))));
    sound[i] = splash + 0.6f * low * Envelope(t, 0.002, 0.035);
  }
  return Finish(sound, 0.002, 0.03);
}

Samples Explode() {
  Samples sound = Silence(0.8);
  Phase sub;
  Noise noise(0x5EED0003u);
  LowPass blast, rumble;
  for (size_t i = 0; i < sound.size(); ++i) {
    double t = TimeOf(i);
    float white = noise.Next();
    float burst = blast.Run(white, Glide(t, 5000, 180, 0.16)) * Envelope(t, 0.003, 0.2);
    // At 120 Hz the filter moves only about 3% towards each input, hence the large gain.
    float low = rumble.Run(white, 120) * 6.0f * Envelope(t, 0.01, 0.32);
    float boom = std::sin(static_cast<float>(sub.Step(Glide(t, 70, 32, 0.25))));
    // About 88 clicks a second. After 0.35 s crackle is zero, so the negative fade factor below
    // has no effect.
    float crackle = t < 0.35 && noise.Chance(0.004) ? noise.Next() * 1.5f : 0.0f;
    sound[i] = burst + low + 0.5f * boom * Envelope(t, 0.005, 0.3) + crackle * (1 - t / 0.35);
  }
  return Finish(sound, 0.003, 0.06);
}

Samples Free() {
  Samples sound = Silence(0.62);
  const double notes[] = {523.25, 659.26, 783.99, 1046.50};  // C5 E5 G5 C6
  const double step = 0.1;
  const std::vector<float> hollow = {1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.12f};
  for (int n = 0; n < 4; ++n) {
    Phase phase;
    bool last = n == 3;
    for (size_t i = 0; i < sound.size(); ++i) {
      // Time counts from the note's own start. Samples before it are skipped without stepping the
      // phase, so each note begins at phase zero, and adding into the buffer lets tails overlap.
      double t = TimeOf(i) - n * step;
      if (t < 0) continue;
      double vibrato = last ? 1 + 0.006 * std::sin(2 * kPi * 7 * t) : 1;
      double hz = notes[n] * vibrato;
      sound[i] += Harmonics(phase.Step(hz), hz, hollow) * Envelope(t, 0.005, last ? 0.16 : 0.09);
    }
  }
  return Finish(sound, 0.002, 0.05);
}
