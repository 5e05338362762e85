// The sound output's levels and blocks, on SDL's dummy driver: the loudest of
// the game's tunes as the synthesizer renders it, plus the loudest of its
// effects at the effect channel's volume, stays below full scale; the effects
// are held exactly as SDL_mixer's own reader held them; and the device mixes
// blocks small enough for a key to be heard within 25 ms.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/wave_writer.h"
#include "host/sdl/audio_out.h"
#include "host/sdl/effect_samples.h"
#include "host/sdl/midi_synth.h"
#include "host/sound/effect_sound.h"
#include "host/sound/midi_file.h"

namespace {

const char* const kSystemFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string DataPath(const std::string& name) {
  return std::string(ZORVITES_BUILD_DATA) + "/" + name;
}

double Peak(const int16_t* samples, size_t count) {
  int peak = 0;
  for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(samples[i])));
  return peak / 32768.0;
}

// The peak of the tune at `path` played once through, its last notes ringing out.
double TunePeak(const std::string& path, int rate) {
  host::MidiSong parsed;
  EXPECT_EQ(host::ReadMidiFile(path, &parsed), host::MidiFileStatus::Ok) << path;
  auto song = std::make_shared<const host::MidiSong>(std::move(parsed));
  host::sdl::MidiSynth synth([](uint64_t) {});
  std::string error;
  EXPECT_TRUE(synth.Open(kSystemFont, rate, &error)) << error;
  synth.Start(song, 0, 1);
  uint64_t frames = (song->LengthUs * uint64_t(rate)) / 1000000 + 2 * uint64_t(rate);
  std::vector<int16_t> block(2 * 4096);
  double peak = 0;
  for (uint64_t done = 0; done < frames; done += 4096) {
    synth.Render(block.data(), 4096);
    peak = std::max(peak, Peak(block.data(), block.size()));
  }
  return peak;
}

const char* const kEffects[] = {"Photon.Wav", "Pop.Wav", "Splat.wav", "Explode.Wav", "Free.Wav"};

// The effect at `path` as the mixer holds it: read, checked and converted to
// the open device's format as the sound output does at its first play.
std::vector<uint8_t> EffectAsMixed(const std::string& path) {
  host::EffectSound sound;
  std::string why;
  bool missing = false;
  EXPECT_TRUE(host::ReadEffect(path, &sound, &why, &missing)) << path << ": " << why;
  host::sdl::MixerFormat format;
  EXPECT_TRUE(Mix_QuerySpec(&format.Rate, &format.Format, &format.Channels));
  std::vector<uint8_t> samples;
  EXPECT_TRUE(host::sdl::ConvertEffect(sound, format, &samples, &why)) << path << ": " << why;
  return samples;
}

double EffectPeak(const std::string& path) {
  std::vector<uint8_t> samples = EffectAsMixed(path);
  return Peak(reinterpret_cast<const int16_t*>(samples.data()), samples.size() / 2);
}

class AudioLevels : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no General MIDI sound font";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ZORVITES_SOUNDFONT", kSystemFont, 1);
    ASSERT_TRUE(Audio.MidiAvailable());
    ASSERT_TRUE(Audio.DeviceOpen());
  }
  void TearDown() override { unsetenv("ZORVITES_SOUNDFONT"); }

  host::sdl::AudioOut Audio{false};
};

TEST_F(AudioLevels, TheLoudestTuneAndTheLoudestEffectTogetherStayBelowFullScale) {
  int rate = 0;
  Uint16 format = 0;
  ASSERT_TRUE(Mix_QuerySpec(&rate, &format, nullptr));
  ASSERT_EQ(format, AUDIO_S16SYS);
  double tune = 0;
  for (const char* name : {"FifthSym.Mid", "AlienRay.Mid", "Ending.Mid"}) {
    double peak = TunePeak(DataPath("MUSIC/") + name, rate);
    std::printf("  tune %-13s peak %.3f\n", name, peak);
    tune = std::max(tune, peak);
  }
  double effect = 0;
  for (const char* name : kEffects) {
    double peak = EffectPeak(DataPath(name)) * Audio.EffectLevel();
    std::printf("  effect %-11s peak %.3f\n", name, peak);
    effect = std::max(effect, peak);
  }
  EXPECT_LT(tune + effect, 1.0) << "the loudest tune peaks at " << tune
                                << ", the loudest effect at " << effect;
  // Neither is made so quiet that the game sounds different: each peaks within
  // 6 dB of its level unscaled (a tune at 0.86, an effect at 0.81).
  EXPECT_GT(tune, 0.43);
  EXPECT_GT(effect, 0.40);
}

// What SDL_mixer's own reader made of the WAV file at `path`.
std::vector<uint8_t> MixerDecoded(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
  if (!chunk) return {};
  std::vector<uint8_t> decoded(chunk->abuf, chunk->abuf + chunk->alen);
  Mix_FreeChunk(chunk);
  return decoded;
}

// The game's effects, and other WAV files a mod may bring in every form that
// reader also took, sound exactly as they did when SDL_mixer read the files
// itself: the mixer holds the same samples, byte for byte.
TEST_F(AudioLevels, EffectsAreHeldAsTheMixersOwnWavReaderHeldThem) {
  for (const char* name : kEffects) {
    EXPECT_TRUE(EffectAsMixed(DataPath(name)) == MixerDecoded(DataPath(name))) << name;
  }
  using wave_writer::Format;
  using wave_writer::PlainFormat;
  const Format forms[] = {{1, 1, 8000, 8},   {1, 2, 11025, 16}, {1, 1, 44100, 16},
                          {1, 2, 48000, 24}, {1, 1, 96000, 32}, {3, 2, 32000, 32}};
  std::string path = ::testing::TempDir() + "zorvites_levels_form.wav";
  for (const Format& form : forms) {
    SCOPED_TRACE(std::to_string(form.Tag) + " " + std::to_string(form.Channels) + " " +
                 std::to_string(form.Rate) + " " + std::to_string(form.Bits));
    wave_writer::Bytes samples;
    size_t count = size_t(form.Rate / 5) * form.Channels;  // a fifth of a second
    for (size_t i = 0; i < count; ++i) {
      double value = 0.5 * std::sin(double(i) * 0.05);
      if (form.Tag == 3) {
        float narrow = float(value);
        uint32_t bits = 0;
        std::memcpy(&bits, &narrow, 4);
        wave_writer::Le(samples, bits, 4);
      } else if (form.Bits == 8) {
        samples.push_back(uint8_t(128 + std::lround(value * 127)));
      } else {
        int64_t top = std::llround(value * double((int64_t(1) << (form.Bits - 1)) - 1));
        wave_writer::Le(samples, uint64_t(top), form.Bits / 8);
      }
    }
    wave_writer::Write(path, wave_writer::Riff({wave_writer::Chunk("fmt ", PlainFormat(form)),
                                                wave_writer::Chunk("data", samples)}));
    EXPECT_TRUE(EffectAsMixed(path) == MixerDecoded(path));
  }
  std::filesystem::remove(path);
}

TEST_F(AudioLevels, TheDeviceMixesBlocksForAKeyToBeHeardWithin25Ms) {
  auto start = std::chrono::steady_clock::now();
  while (Audio.Timing().Blocks < 3 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  host::sdl::AudioTiming::Figures timing = Audio.Timing();
  ASSERT_GE(timing.Blocks, 3);
  EXPECT_EQ(timing.Rate, 44100);
  EXPECT_GT(timing.BlockFrames, 0);
  EXPECT_LE(timing.WorstLatencyMs(), 25.0)
      << timing.BlockFrames << " frames a block at " << timing.Rate << " Hz";
}

}  // namespace
