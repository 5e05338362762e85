// The tunes and effects made at build time: every MIDI file reads cleanly,
// lasts 30-90 s and ends on a bar line right after its last note; every WAV
// file is 16-bit PCM mono of the length its event needs, loud and click-free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "audio_readers.h"

namespace {

using audio_readers::MidiSummary;
using audio_readers::WavSummary;

std::string DataPath(const std::string& name) {
  return std::string(ZORVITES_BUILD_DATA) + "/" + name;
}

TEST(AudioData, TunesReadAndLoopOnABarLine) {
  for (const char* name : {"FifthSym.Mid", "AlienRay.Mid", "Ending.Mid"}) {
    SCOPED_TRACE(name);
    MidiSummary tune;
    std::string error;
    ASSERT_TRUE(audio_readers::ReadMidi(audio_readers::ReadWholeFile(DataPath("MUSIC/") + name),
                                        &tune, &error))
        << error;
    EXPECT_EQ(tune.Format, 1);
    EXPECT_GE(tune.Tracks, 3);  // the tempo track and at least two instruments
    EXPECT_EQ(tune.Division, 480);
    EXPECT_GE(tune.Seconds, 30.0);
    EXPECT_LE(tune.Seconds, 90.0);
    EXPECT_GT(tune.Notes, 100);
    EXPECT_EQ(tune.Unmatched, 0) << "notes left hanging or ended twice";
    EXPECT_EQ(tune.UnvoicedChannels, 0) << "a channel plays before choosing its instrument";
    EXPECT_EQ(tune.EndTick % tune.BarTicks, 0u) << "the loop point is off the bar line";
    EXPECT_LE(tune.EndTick - tune.LastSound, uint32_t(tune.Division / 2))
        << "silence before the loop point";
  }
}

struct Effect {
  const char* Name;
  double Shortest;  // seconds
  double Longest;
};

constexpr Effect kEffects[] = {
    {"Photon.Wav", 0.15, 0.25},  {"Pop.Wav", 0.15, 0.30},  {"Splat.wav", 0.15, 0.30},
    {"Explode.Wav", 0.60, 0.90}, {"Free.Wav", 0.50, 0.70},
};

double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

TEST(AudioData, EffectsArePcmMonoOfTheirLengthLoudAndClickFree) {
  for (const Effect& effect : kEffects) {
    SCOPED_TRACE(effect.Name);
    WavSummary wav;
    std::string error;
    ASSERT_TRUE(
        audio_readers::ReadWav(audio_readers::ReadWholeFile(DataPath(effect.Name)), &wav, &error))
        << error;
    EXPECT_EQ(wav.Format, 1);
    EXPECT_EQ(wav.Channels, 1);
    EXPECT_EQ(wav.Bits, 16);
    EXPECT_TRUE(wav.Rate == 22050 || wav.Rate == 44100) << wav.Rate;
    ASSERT_GT(wav.Rate, 0);
    double seconds = double(wav.Samples.size()) / wav.Rate;
    EXPECT_GE(seconds, effect.Shortest);
    EXPECT_LE(seconds, effect.Longest);
    ASSERT_FALSE(wav.Samples.empty());

    int peak = 0;
    double energy = 0;
    for (int16_t sample : wav.Samples) {
      peak = std::max(peak, std::abs(int(sample)));
      energy += double(sample) * sample;
    }
    EXPECT_NEAR(Decibels(peak), -3.0, 1.0) << "peak level";
    EXPECT_GT(Decibels(std::sqrt(energy / wav.Samples.size())), -30.0) << "too quiet";
    EXPECT_LE(std::abs(int(wav.Samples.front())), 328) << "click at the start";
    EXPECT_LE(std::abs(int(wav.Samples.back())), 328) << "click at the end";
  }
}

}  // namespace
