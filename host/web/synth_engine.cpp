// FluidSynth in the page: the page loads FluidSynth built for the browser and
// makes its one synthesizer before the program starts (web/site/music.js), and
// puts the sound font in the program's files only when that synthesizer took
// it, so a font found is a synthesizer ready. Nothing here waits for the page:
// every call is made by the audio output, on the page's thread already.
#include "host/sdl/synth_engine.h"

#include "host/midi_file.h"
#include "host/sdl/audio_levels.h"
#include "host/web/page_calls.h"

namespace host::sdl {

std::unique_ptr<SynthEngine> SynthEngine::Open(const std::string& soundFont, int rate,
                                               std::string* error) {
  (void)soundFont;
  (void)error;
  std::unique_ptr<SynthEngine> engine(new SynthEngine);
  engine->rate_ = rate;
  return engine;
}

SynthEngine::~SynthEngine() = default;

void SynthEngine::Send(const MidiSong& song, const MidiEvent& event) {
  const uint8_t* sysex = event.Status == 0xF0 ? song.Sysex.data() + event.SysexOffset : nullptr;
  zorvites_synth_send(event.Status, event.Data1, event.Data2, sysex, int(event.SysexLength));
}

void SynthEngine::Reset() { zorvites_synth_reset(rate_, kMusicGain); }

void SynthEngine::SoundsOff() { zorvites_synth_sounds_off(); }

void SynthEngine::Write(int16_t* out, int frames) { zorvites_synth_write(out, frames); }

}  // namespace host::sdl
