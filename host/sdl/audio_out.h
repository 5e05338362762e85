// The real sound output: one SDL_mixer device opened the first time it is
// needed, effects on one fixed channel (a new one cuts off the one sounding),
// and the synthesizer fed to the mixer as its music. Without an audio device
// everything is silent and the music is timed by the clock instead.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/audio_timing.h"
#include "host/sdl/midi_synth.h"

struct Mix_Chunk;

namespace host {
struct EffectSound;
}

namespace host::sdl {

class AudioOut {
 public:
  // `noMidi`: no MIDI output device, whatever is installed.
  explicit AudioOut(bool noMidi);
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  // Opens the audio device now rather than at the first sound; true when it is
  // open. Tried once per run.
  bool OpenDevice();
  // Plays a checked effect on the effect channel, converted to the mixer's
  // format at its first play (and again once its file has been read anew);
  // one SDL cannot convert beeps.
  void PlayEffect(const EffectSound& sound);
  void PlayDefaultBeep();
  // A synthesizer with a readable sound font could be made (once per run).
  bool MidiAvailable();
  // Plays `song` through the mixer; false when there is no audio device.
  bool StartMusic(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId);
  void StopMusic();
  // Releases the device, the effects and the synthesizer (before SDL shuts down).
  void Close();

  // What the effect channel sounds now: a file's path, "beep", or empty.
  std::string EffectSounding();
  bool DeviceOpen() const { return deviceOpen_; }
  // The effect channel's volume as the mixer applies it (0 to 1).
  double EffectLevel() const;
  // The player's levels, 0 to 1 of the level the game was mixed at (1 as it
  // always sounded); they hold from the next block on.
  void SetMusicLevel(double level) { musicLevel_.store(float(level)); }
  void SetEffectsLevel(double level);
  // While paused the music stands where it is (its notes held, silent) and
  // the effect sounding waits; both go on from there once resumed.
  void SetPaused(bool paused);
  bool Paused() const { return paused_.load(); }
  // Fills the mixer's music stream (the mixer's callback, on its thread).
  void MixMusic(uint8_t* stream, int bytes);
  // The mixer's blocks so far: their size and the late ones.
  AudioTiming::Figures Timing() const { return timing_.Read(); }
  // Notes a block the mixer has finished (on its thread).
  void BlockMixed(int bytes);

 private:
  // An effect as the mixer holds it: its converted samples, which the chunk
  // plays in place, so they live as long as it does.
  struct LoadedEffect {
    uint64_t Serial = 0;  // the read of the file it was made from
    std::vector<uint8_t> Samples;
    Mix_Chunk* Chunk = nullptr;  // null: SDL could not convert it
  };

  void MakeBeep();
  LoadedEffect LoadEffect(const EffectSound& sound) const;

  bool noMidi_;
  bool triedDevice_ = false;
  bool deviceOpen_ = false;
  bool triedSynth_ = false;
  bool synthReady_ = false;
  std::unique_ptr<MidiSynth> synth_;
  std::map<std::string, LoadedEffect> effects_;  // by path
  std::vector<int16_t> beepSamples_;
  Mix_Chunk* beep_ = nullptr;
  AudioTiming timing_;
  bool raised_ = false;  // the mixer's thread has asked for real-time priority (its own flag)
  std::atomic<float> musicLevel_{1.0f};
  double effectsLevel_ = 1.0;
  std::atomic<bool> paused_{false};
};

}  // namespace host::sdl
