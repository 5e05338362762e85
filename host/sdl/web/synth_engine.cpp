// FluidSynth in the page: the page loads FluidSynth built for the browser and
// makes its one synthesizer before the program starts (web/site/music.js), and
// puts the sound font in the program's files only when that synthesizer took
// it, so a font found is a synthesizer ready. Nothing here waits for the page:
// every call is made by the audio output, on the page's thread already.
#include "host/sdl/synth_engine.h"

#include "host/sdl/audio_levels.h"
#include "host/sound/midi_file.h"
#include "host/web/page_calls.h"

namespace host::sdl {

namespace {

// The page's synthesizer, reached through the page's functions.
class PageEngine final : public SynthEngine {
 public:
  explicit PageEngine(int rate) : rate_(rate) {}

  void Send(const MidiSong& song, const MidiEvent& event) override {
    const uint8_t* sysex = event.Status == 0xF0 ? song.Sysex.data() + event.SysexOffset : nullptr;
    zorvites_synth_send(event.Status, event.Data1, event.Data2, sysex, int(event.SysexLength));
  }
  void Reset() override { zorvites_synth_reset(rate_, kMusicGain); }
  void SoundsOff() override { zorvites_synth_sounds_off(); }
  void Write(int16_t* out, int frames) override { zorvites_synth_write(out, frames); }

 private:
  int rate_;  // the rate the page's synthesizer is to run at
};

}  // namespace

std::unique_ptr<SynthEngine> SynthEngine::Open(const std::string& soundFont, int rate,
                                               std::string* error) {
  (void)soundFont;
  (void)error;
  return std::make_unique<PageEngine>(rate);
}

}  // namespace host::sdl
