// The page has no MIDI synthesizer: the device reports itself absent, as on a
// machine without one, and the game plays on without music.
#include "host/sdl/midi_synth.h"

namespace host::sdl {

MidiSynth::~MidiSynth() = default;

bool MidiSynth::Open(const std::string& soundFont, int rate, std::string* error) {
  (void)soundFont;
  (void)rate;
  if (error) *error = "the page has no MIDI synthesizer";
  return false;
}

uint64_t MidiSynth::SampleOf(uint64_t timeUs) const { return timeUs * rate_ / 1000000; }

void MidiSynth::Send(size_t index) { (void)index; }

void MidiSynth::SendDue() {}

void MidiSynth::Start(std::shared_ptr<const MidiSong> song, uint64_t fromUs, uint64_t playId) {
  (void)song;
  (void)fromUs;
  (void)playId;
}

void MidiSynth::Stop() {}

void MidiSynth::Render(int16_t* out, int frames) {
  for (int i = 0; i < frames * 2; ++i) out[i] = 0;
}

uint64_t MidiSynth::Played() { return 0; }

}  // namespace host::sdl
