// The sound-making half of the music synthesizer: FluidSynth with one General
// MIDI sound font, taking MIDI messages and writing 16-bit stereo samples. The
// desktop links the system's FluidSynth (host/sdl/synth_engine.cpp); the page
// reaches the synthesizer it made beside the program (host/web/synth_engine.cpp).
// Everything but Open and closing is called on the thread that renders the samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {
struct MidiEvent;
struct MidiSong;
}  // namespace host

namespace host::sdl {

class SynthEngine {
 public:
  // Makes the synthesizer at `rate` samples per second with `soundFont`
  // loaded; null, with `error` saying why, when either cannot be done.
  static std::unique_ptr<SynthEngine> Open(const std::string& soundFont, int rate,
                                           std::string* error);
  ~SynthEngine();
  SynthEngine(const SynthEngine&) = delete;
  SynthEngine& operator=(const SynthEngine&) = delete;

  // Sends one event of `song` (its system-exclusive bytes are in the song).
  void Send(const MidiSong& song, const MidiEvent& event);
  // Every channel back to its power-on state, all voices released.
  void Reset();
  // Every voice silenced at once.
  void SoundsOff();
  // Writes `frames` interleaved stereo frames into `out`.
  void Write(int16_t* out, int frames);

 private:
  SynthEngine() = default;
  void* settings_ = nullptr;  // desktop: fluid_settings_t
  void* synth_ = nullptr;     // desktop: fluid_synth_t
  int rate_ = 0;              // page: the rate the page's synthesizer is to run at
};

}  // namespace host::sdl
