// FluidSynth in the page: the page loads FluidSynth built for the browser beside
// the program (web/site/music.js) and reads the sound font from the program's
// files, where the page put it. Making and closing the synthesizer is carried to
// the page's thread; the rest is called there already, by the audio output.
#include "host/sdl/synth_engine.h"

#include "host/midi_file.h"
#include "host/sdl/audio_levels.h"
#include "host/web/page_calls.h"

namespace host::sdl {

std::unique_ptr<SynthEngine> SynthEngine::Open(const std::string& soundFont, int rate,
                                               std::string* error) {
  int id = zorvites_synth_open(soundFont.c_str(), rate, kMusicGain);
  if (id == 0) {
    *error = "the page has no synthesizer (its FluidSynth did not load)";
    return nullptr;
  }
  if (id < 0) {
    *error = "cannot load the sound font '" + soundFont + "'";
    return nullptr;
  }
  std::unique_ptr<SynthEngine> engine(new SynthEngine);
  engine->id_ = id;
  return engine;
}

SynthEngine::~SynthEngine() {
  if (id_ > 0) zorvites_synth_close(id_);
}

void SynthEngine::Send(const MidiSong& song, const MidiEvent& event) {
  const uint8_t* sysex = event.Status == 0xF0 ? song.Sysex.data() + event.SysexOffset : nullptr;
  zorvites_synth_send(id_, event.Status, event.Data1, event.Data2, sysex, int(event.SysexLength));
}

void SynthEngine::Reset() { zorvites_synth_reset(id_); }

void SynthEngine::SoundsOff() { zorvites_synth_sounds_off(id_); }

void SynthEngine::Write(int16_t* out, int frames) { zorvites_synth_write(id_, out, frames); }

}  // namespace host::sdl
