// When the synthesizer's first block for a play comes: at once, the tune starts
// from its beginning; late (an output that was not running yet, as in a page
// before the player's first key), it starts where the clock says by then, so
// that it ends when it would have ended had it been heard from the start. And
// how much one block may send: a tune crowded with events at one moment sends
// them over several blocks, in order, and still ends on time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/midi_writer.h"
#include "host/sdl/midi_synth.h"
#include "host/sound/midi_file.h"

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

// `notes` note-ons, all at the start, and a controller at `controllerUs`; the
// song lasts `lengthUs`.
std::shared_ptr<const host::MidiSong> Crowded(size_t notes, uint64_t controllerUs,
                                              uint64_t lengthUs) {
  auto song = std::make_shared<host::MidiSong>();
  for (size_t i = 0; i < notes; ++i)
    song->Events.push_back(host::MidiEvent{0, 0x90, uint8_t(i % 128), 100, 0, 0});
  song->Events.push_back(host::MidiEvent{controllerUs, 0xB0, 7, 100, 0, 0});
  song->LengthUs = lengthUs;
  return song;
}

struct CrowdCase {
  const char* Name;
  size_t Notes;
  uint64_t FromUs;  // where the play starts
  uint64_t LengthUs;
  size_t PerBlock;  // the events one block handles at most
  size_t Handled;   // all the play ever handles
};

void PrintTo(const CrowdCase& c, std::ostream* os) { *os << c.Name; }

class Crowd : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(Crowd, EachBlockHandlesItsShareInOrder) {
  const CrowdCase& c = GetParam();
  host::sdl::MidiSynth synth(&NoteEnd);
  std::string error;
  ASSERT_TRUE(synth.Open(kSystemFont, kRate, &error)) << error;
  gEnded = 0;
  synth.Start(Crowded(c.Notes, 500000, c.LengthUs), c.FromUs, 9);
  std::vector<int16_t> block(2 * 256);
  size_t before = 0;
  int endBlock = -1;
  for (int blocks = 0; endBlock < 0 || blocks < endBlock + 4; ++blocks) {
    ASSERT_LT(blocks, 2 * kRate / 256) << "the song never ends";
    synth.Render(block.data(), 256);
    size_t handled = synth.EventsHandled();
    EXPECT_LE(handled - before, c.PerBlock) << "block " << blocks;
    before = handled;
    if (gEnded && endBlock < 0) endBlock = blocks;
  }
  EXPECT_EQ(gEnded, 9u);
  uint64_t endSample = ((c.LengthUs - c.FromUs) * kRate + 500000) / 1000000;
  EXPECT_EQ(endBlock, int(endSample / 256)) << "the end comes on time";
  EXPECT_EQ(synth.EventsHandled(), c.Handled);
}

using Synth = host::sdl::MidiSynth;

INSTANTIATE_TEST_SUITE_P(
    MidiSynth, Crowd,
    ::testing::Values(
        // A second long: every note is sent, the rest of them in the blocks that follow.
        CrowdCase{"ManyNotesAtTheStart", 1000, 0, 1000000, Synth::kMostSentPerRender, 1001},
        // One millisecond long: the notes not sent by its end are never sent.
        CrowdCase{"AShortSongEndsOnTime", 5000, 0, 1000, Synth::kMostSentPerRender,
                  Synth::kMostSentPerRender},
        // Played from its middle: the notes before are passed over, many at a time.
        CrowdCase{"NotesBeforeTheStartArePassedOver", 200000, 400000, 1000000,
                  Synth::kMostHandledPerRender, 200001}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
