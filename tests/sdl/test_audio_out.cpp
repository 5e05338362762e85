// The real sound output on SDL's dummy audio driver: a tune that plays to its
// end is reported within 50 ms of its last event as the device plays it, a stop
// or close is reported otherwise, and a new effect cuts off the one sounding
// without touching the music.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "fixtures/midi_device.h"
#include "fixtures/wave_writer.h"
#include "host/sdl/audio_out.h"
#include "host/sound/effect_sound.h"
#include "host/sound/midi_file.h"

namespace {

using Clock = std::chrono::steady_clock;
using mci_test::Notification;

const char* const kSystemFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The sequencer's backend with the real output behind its music and effects.
class AudioBackend : public mci_test::MusicBackend {
 public:
  host::sdl::AudioOut Audio{false};

  bool MidiAvailable() override { return Audio.MidiAvailable(); }
  bool StartMusic(std::shared_ptr<const host::MidiSong> song, uint64_t fromUs,
                  uint64_t playId) override {
    return Audio.StartMusic(std::move(song), fromUs, playId);
  }
  void StopMusic() override { Audio.StopMusic(); }
  void PlayEffect(const host::EffectSound& sound) override { Audio.PlayEffect(sound); }
  void PlayDefaultBeep() override { Audio.PlayDefaultBeep(); }
};

class RealAudio : public mci_test::Sequencer {
 protected:
  AudioBackend* Audio = nullptr;

  void SetUp() override {
    Sequencer::SetUp();
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no General MIDI sound font";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ZORVITES_SOUNDFONT", kSystemFont, 1);
    auto backend = std::make_unique<AudioBackend>();
    Audio = backend.get();
    Backend = Audio;
    host::SetActiveBackend(std::move(backend));
    ASSERT_EQ(midiOutGetNumDevs(), 1u);
    ASSERT_TRUE(Audio->Audio.DeviceOpen());
  }
  void TearDown() override {
    Sequencer::TearDown();
    unsetenv("ZORVITES_SOUNDFONT");
  }

  // The wall time the dummy driver takes to play `ms` of sound: it waits whole
  // milliseconds between blocks (5 for a block of 5.8 ms), so it runs fast.
  double DeviceMs(double ms) {
    host::sdl::AudioTiming::Figures timing = Audio->Audio.Timing();
    double block = timing.BlockMs();
    return block > 0 ? ms * std::floor(block) / block : ms;
  }

  // Waits up to `limitMs` for a notification; returns it and how long it took.
  bool Wait(int limitMs, Notification* found, double* ms) {
    auto start = Clock::now();
    while (Clock::now() - start < std::chrono::milliseconds(limitMs)) {
      MSG msg;
      if (PeekMessageA(&msg, nullptr, MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE)) {
        *found = {msg.hwnd, msg.wParam, msg.lParam};
        *ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
};

TEST_F(RealAudio, ATuneThatEndsIsReportedWithin50MsOfItsLastEvent) {
  MCIDEVICEID device = Open(Tune("tune.mid", 600));
  for (int round = 0; round < 2; ++round) {  // and again once it has played
    auto start = Clock::now();
    ASSERT_EQ(Play(device), 0u);
    Notification found{};
    double ms = 0;
    ASSERT_TRUE(Wait(3000, &found, &ms));
    ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    EXPECT_EQ(found, (Notification{Window, MCI_NOTIFY_SUCCESSFUL, LPARAM(device)}));
    EXPECT_NEAR(ms, DeviceMs(600.0), 50.0) << "round " << round;
    Send(device, MCI_CLOSE);
    device = Open("tune.mid");
  }
}

// Many quick changes while the audio thread renders: each stop is reported
// aborted at once, and nothing hangs.
TEST_F(RealAudio, StopAndCloseReportAbortedAndNeverSuccess) {
  MCIDEVICEID device = Open(Tune("tune.mid", 300));
  for (int i = 0; i < 50; ++i) {
    Play(device);
    if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Send(device, i % 2 ? MCI_STOP : MCI_CLOSE);
    Notification found{};
    double ms = 0;
    ASSERT_TRUE(Wait(100, &found, &ms));
    EXPECT_EQ(found.Code, WPARAM(MCI_NOTIFY_ABORTED));
    if (i % 2 == 0) device = Open("tune.mid");
  }
  Notification late{};
  double ms = 0;
  EXPECT_FALSE(Wait(500, &late, &ms)) << "a stopped tune never reports its end";
}

TEST_F(RealAudio, ANewEffectCutsOffTheOneSoundingAndTheMusicGoesOn) {
  wave_writer::Write(Dir / "Photon.Wav", wave_writer::Tone(1.0, 440));
  wave_writer::Write(Dir / "Pop.Wav", wave_writer::Tone(1.0, 660));
  midi_writer::Write(Dir / "Bad.Wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  MCIDEVICEID device = Open(Tune("tune.mid", 400));
  auto start = Clock::now();
  Play(device);
  sndPlaySoundA("Photon.Wav", SND_ASYNC);
  EXPECT_EQ(Audio->Audio.EffectSounding(), "Photon.Wav");
  sndPlaySoundA("pop.wav", SND_ASYNC);  // found without regard to case
  EXPECT_EQ(Audio->Audio.EffectSounding(), "Pop.Wav");
  sndPlaySoundA("Missing.Wav", SND_ASYNC);
  EXPECT_EQ(Audio->Audio.EffectSounding(), "beep");
  sndPlaySoundA("Photon.Wav", SND_ASYNC);
  sndPlaySoundA("Bad.Wav", SND_ASYNC);
  EXPECT_EQ(Audio->Audio.EffectSounding(), "beep");
  Notification found{};
  double ms = 0;
  ASSERT_TRUE(Wait(2000, &found, &ms));
  ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EXPECT_EQ(found.Code, WPARAM(MCI_NOTIFY_SUCCESSFUL));
  EXPECT_NEAR(ms, DeviceMs(400.0), 50.0);
}

// The player's pause: the tune stands where it is, silent, and ends only once
// it has played the rest after the pause; the levels of the Options menu.
TEST_F(RealAudio, WhilePausedTheMusicStandsStillAndIsSilent) {
  EXPECT_NEAR(Audio->Audio.EffectLevel(), 72.0 / 128.0, 1e-9) << "as the game always sounded";
  Audio->Audio.SetEffectsLevel(0.5);
  EXPECT_NEAR(Audio->Audio.EffectLevel(), 36.0 / 128.0, 1e-9);
  Audio->Audio.SetEffectsLevel(1.0);
  MCIDEVICEID device = Open(Tune("tune.mid", 400));
  auto start = Clock::now();
  ASSERT_EQ(Play(device), 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Audio->Audio.SetPaused(true);
  std::vector<int16_t> block(512, 1234);
  Audio->Audio.MixMusic(reinterpret_cast<uint8_t*>(block.data()), int(block.size() * 2));
  EXPECT_EQ(block, std::vector<int16_t>(512, 0)) << "silent while paused";
  Notification found{};
  double ms = 0;
  EXPECT_FALSE(Wait(800, &found, &ms)) << "the tune moved on while paused";
  Audio->Audio.SetPaused(false);
  ASSERT_TRUE(Wait(2000, &found, &ms));
  ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EXPECT_EQ(found.Code, WPARAM(MCI_NOTIFY_SUCCESSFUL));
  EXPECT_GT(ms, DeviceMs(400.0) + 800.0 - 50.0) << "it played the rest after the pause";
}

// Files in place of the game's effects that are no sound it plays, among them
// those SDL_mixer's own reader decoded into gigabytes: each is told once in a
// box naming it and beeps at every play, and the other effects play on.
TEST_F(RealAudio, AnEffectThatCannotBePlayedIsToldOnceAndBeeps) {
  using wave_writer::Format;
  wave_writer::Bytes ogg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  ogg.resize(4096, 0);
  struct Case {
    const char* Name;
    wave_writer::Bytes File;
    const char* Why;
  };
  const Case cases[] = {
      {"Photon.Wav", ogg, "it is not a WAV file"},
      {"Pop.Wav", wave_writer::Wav(Format{1, 1, 1, 8}, 4000),
       "its sample rate, 1 Hz, is outside 1000 to 384000 Hz"},
      {"Splat.wav", wave_writer::Wav(Format{1, 1, 4000, 8}, 31 * 4000),
       "it lasts longer than 30 seconds"},
      {"Free.Wav", wave_writer::Wav(Format{2, 1, 22050, 4, 256}, 16),
       "its samples are compressed (format 2)"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    wave_writer::Write(Dir / c.Name, c.File);
    expected.push_back(std::string("msgbox Zorvites | The sound file \"") + c.Name +
                       "\" cannot be played: " + c.Why + ".");
  }
  wave_writer::Write(Dir / "Explode.Wav", wave_writer::Tone(0.5, 440));
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + " round " + std::to_string(round));
      EXPECT_FALSE(sndPlaySoundA(c.Name, SND_ASYNC));
      EXPECT_EQ(Audio->Audio.EffectSounding(), "beep");
      EXPECT_TRUE(sndPlaySoundA("Explode.Wav", SND_ASYNC));
      EXPECT_EQ(Audio->Audio.EffectSounding(), "Explode.Wav");
    }
  }
  // A file that changes is read anew: mended, it plays; damaged, it is told.
  wave_writer::Write(Dir / "Photon.Wav", wave_writer::Tone(0.5, 880));
  EXPECT_TRUE(sndPlaySoundA("Photon.Wav", SND_ASYNC));
  EXPECT_EQ(Audio->Audio.EffectSounding(), "Photon.Wav");
  wave_writer::Write(Dir / "Explode.Wav", ogg);
  EXPECT_FALSE(sndPlaySoundA("Explode.Wav", SND_ASYNC));
  EXPECT_EQ(Audio->Audio.EffectSounding(), "beep");
  expected.push_back(
      "msgbox Zorvites | The sound file \"Explode.Wav\" cannot be played: it is not a WAV file.");
  wave_writer::Write(Dir / "Explode.Wav", wave_writer::Tone(0.25, 220));
  EXPECT_TRUE(sndPlaySoundA("Explode.Wav", SND_ASYNC));
  EXPECT_EQ(Audio->Audio.EffectSounding(), "Explode.Wav");
  std::vector<std::string> boxes;
  for (const std::string& event : Audio->Events) {
    if (event.rfind("msgbox ", 0) == 0) boxes.push_back(event);
  }
  EXPECT_EQ(boxes, expected);
}

// With no audio device the synthesizer still counts as a MIDI device; its plays
// are left to the clock, and effects are silent.
TEST(AudioOut, WithoutAnAudioDeviceMusicIsTimedByTheClock) {
  if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no General MIDI sound font";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  setenv("ZORVITES_SOUNDFONT", kSystemFont, 1);
  {
    host::sdl::AudioOut audio(false);
    EXPECT_TRUE(audio.MidiAvailable());
    EXPECT_FALSE(audio.DeviceOpen());
    auto song = std::make_shared<host::MidiSong>();
    EXPECT_FALSE(audio.StartMusic(song, 0, 1));
    host::EffectSound sound;
    sound.Path = "/nonexistent.wav";
    audio.PlayEffect(sound);
    audio.PlayDefaultBeep();
    EXPECT_EQ(audio.EffectSounding(), "");
    EXPECT_FALSE(host::sdl::AudioOut(true).MidiAvailable()) << "--no-midi";
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("ZORVITES_SOUNDFONT");
}

}  // namespace
