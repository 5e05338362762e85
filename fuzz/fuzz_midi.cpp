// MIDI files of any content: the parser accepts them or names a fault, never
// reads outside the bytes, and an accepted song is in time order within its
// length, with every system-exclusive message inside the pool.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "host/sound/midi_file.h"

namespace {

[[noreturn]] void Fail(const char* reason) {
  std::fprintf(stderr, "finding: %s\n", reason);
  std::abort();
}

void Check(const host::MidiSong& song) {
  uint64_t last = 0;
  for (const host::MidiEvent& event : song.Events) {
    if (event.TimeUs < last) Fail("events out of time order");
    last = event.TimeUs;
    if (event.TimeUs > song.LengthUs) Fail("an event after the song's end");
    if (event.Status < 0x80 || (event.Status >= 0xF0 && event.Status != 0xF0)) Fail("bad status");
    if (uint64_t(event.SysexOffset) + event.SysexLength > song.Sysex.size()) Fail("sysex outside");
  }
  if (song.LengthUs > host::kMaxMidiSongUs) Fail("a song longer than the limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::MidiSong song;
  if (host::ParseMidiFile(data, size, &song) == host::MidiFileStatus::Ok) Check(song);
  return 0;
}
