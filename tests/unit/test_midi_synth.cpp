// When the synthesizer's first block for a play comes: at once, the tune starts
// from its beginning; late (an output that was not running yet, as in a page
// before the player's first key), it starts where the clock says by then, so
// that it ends when it would have ended had it been heard from the start.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/midi_file.h"
#include "host/sdl/midi_synth.h"
#include "midi_writer.h"

namespace {

const char* const kSystemFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kRate = 44100;

uint64_t gEnded = 0;
void NoteEnd(uint64_t playId) { gEnded = playId; }

// Samples rendered from the first block until the end of a one-second tune
// whose first block comes `lateMs` after its start.
uint64_t SamplesToTheEnd(int lateMs) {
  host::MidiSong parsed;
  midi_writer::Bytes bytes = midi_writer::Tune(1000);
  EXPECT_EQ(host::ParseMidiFile(bytes.data(), bytes.size(), &parsed), host::MidiFileStatus::Ok);
  host::sdl::MidiSynth synth(&NoteEnd);
  std::string error;
  EXPECT_TRUE(synth.Open(kSystemFont, kRate, &error)) << error;
  gEnded = 0;
  synth.Start(std::make_shared<const host::MidiSong>(std::move(parsed)), 0, 7);
  std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
  std::vector<int16_t> block(2 * 256);
  uint64_t rendered = 0;
  while (gEnded == 0 && rendered < 4 * kRate) {
    synth.Render(block.data(), 256);
    rendered += 256;
  }
  EXPECT_EQ(gEnded, 7u);
  return rendered;
}

TEST(MidiSynth, APlayWhoseOutputStartsLateStartsWhereTheClockSays) {
  uint64_t prompt = SamplesToTheEnd(0);
  EXPECT_GE(prompt, uint64_t(kRate));
  EXPECT_LE(prompt, uint64_t(kRate) + 256);
  // Half a second late: about half the tune is left (the sleep may last longer).
  uint64_t late = SamplesToTheEnd(500);
  EXPECT_LE(late, uint64_t(kRate) / 2 + 256);
}

}  // namespace
