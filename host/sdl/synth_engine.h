// The sound-making half of the music synthesizer: FluidSynth with one General
// MIDI sound font, taking MIDI messages and writing 16-bit stereo samples. The
// desktop links the system's FluidSynth (host/sdl/synth_engine.cpp); the page
// reaches the synthesizer it made beside the program (host/sdl/web/synth_engine.cpp).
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
  virtual ~SynthEngine() = default;
  SynthEngine(const SynthEngine&) = delete;
  SynthEngine& operator=(const SynthEngine&) = delete;

  // Sends one event of `song` (its system-exclusive bytes are in the song).
  virtual void Send(const MidiSong& song, const MidiEvent& event) = 0;
  // Every channel back to its power-on state, all voices released.
  virtual void Reset() = 0;
  // Every voice silenced at once.
  virtual void SoundsOff() = 0;
  // Writes `frames` interleaved stereo frames into `out`.
  virtual void Write(int16_t* out, int frames) = 0;

 protected:
  SynthEngine() = default;
};

}  // namespace host::sdl
