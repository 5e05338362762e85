// The MIDI file reader: good files give their events in time order with the
// length from the tempo map; damaged ones give the right status and never a
// read outside the bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fixtures/midi_writer.h"
#include "host/sound/midi_file.h"

namespace {

using host::MidiFileStatus;
using host::MidiSong;
using midi_writer::Bytes;
using midi_writer::Track;

MidiFileStatus Parse(const Bytes& bytes, MidiSong* song = nullptr) {
  MidiSong scratch;
  return host::ParseMidiFile(bytes.data(), bytes.size(), song ? song : &scratch);
}

TEST(MidiFile, TuneLengthIsTheTimeOfItsLastEvent) {
  MidiSong song;
  ASSERT_EQ(Parse(midi_writer::Tune(730), &song), MidiFileStatus::Ok);
  EXPECT_EQ(song.LengthUs, 730000u);
  ASSERT_FALSE(song.Events.empty());
  EXPECT_EQ(song.Events.front().Status, 0xC0);
  EXPECT_EQ(song.Events.back().TimeUs, 700000u);  // the last note-off; the end is 30 ms later
}

// Format 1: the tempo map in the first track times the notes of the second;
// a tempo change halfway makes the rest twice as fast.
TEST(MidiFile, TracksAreMergedAndTimedByTheTempoMap) {
  Track tempo;
  tempo.Tempo(0, 500000).Tempo(960, 250000).End(0);  // 480 ticks a quarter: 0.5 s, then 0.25 s
  Track notes;
  notes.Event(0, {0x90, 60, 90})
      .Event(480, {0x80, 60, 0})   // 0.5 s
      .Event(480, {0x90, 62, 90})  // 1.0 s, at the tempo change
      .Event(480, {62, 0})         // running status: 1.25 s
      .End(480);                   // 1.5 s
  MidiSong song;
  ASSERT_EQ(Parse(midi_writer::File(1, 480, {tempo, notes}), &song), MidiFileStatus::Ok);
  ASSERT_EQ(song.Events.size(), 4u);
  EXPECT_EQ(song.Events[1].TimeUs, 500000u);
  EXPECT_EQ(song.Events[2].TimeUs, 1000000u);
  EXPECT_EQ(song.Events[3].TimeUs, 1250000u);
  EXPECT_EQ(song.Events[3].Status, 0x90);
  EXPECT_EQ(song.Events[3].Data2, 0);
  EXPECT_EQ(song.LengthUs, 1500000u);
}

TEST(MidiFile, EventsAtTheSameTimeKeepTrackOrder) {
  Track first, second;
  first.Event(10, {0xC1, 5}).End();
  second.Event(10, {0xC2, 6}).End();
  MidiSong song;
  ASSERT_EQ(Parse(midi_writer::File(1, 100, {first, second}), &song), MidiFileStatus::Ok);
  ASSERT_EQ(song.Events.size(), 2u);
  EXPECT_EQ(song.Events[0].Status, 0xC1);
  EXPECT_EQ(song.Events[1].Status, 0xC2);
}

TEST(MidiFile, SmpteDivisionAndSysexAndForeignChunks) {
  Track track;
  track
      .Event(0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})  // a system reset, F7 dropped
      .Event(0, {0xF7, 0x01, 0x42})                          // an escape: not for the synth
      .Event(0, {0xFF, 0x01, 0x02, 'h', 'i'})                // text
      .End(250);
  // 25 frames a second, 40 ticks a frame: 1 ms a tick.
  Bytes file = midi_writer::Header(0, 1, 0xE700 | 40);
  midi_writer::Append(file, midi_writer::Chunk("XYZW", {1, 2, 3}));
  midi_writer::Append(file, midi_writer::Chunk("MTrk", track.Body));
  MidiSong song;
  ASSERT_EQ(Parse(file, &song), MidiFileStatus::Ok);
  EXPECT_EQ(song.LengthUs, 250000u);
  ASSERT_EQ(song.Events.size(), 1u);
  EXPECT_EQ(song.Events[0].Status, 0xF0);
  EXPECT_EQ(song.Events[0].SysexLength, 4u);
  EXPECT_EQ(Bytes(song.Sysex.begin(), song.Sysex.end()), (Bytes{0x7E, 0x7F, 0x09, 0x01}));
}

// A system-exclusive message longer than the synthesizer acts on is left out
// of the song, bytes and all; the events around it stay.
TEST(MidiFile, ASysexLongerThanTheSynthesizerTakesIsLeftOut) {
  for (uint32_t length : {host::kLongestSysex, host::kLongestSysex + 1}) {
    Track track;
    track.Event(0, {0xC0, 0x00});
    midi_writer::Append(track.Body, midi_writer::Vlq(0));
    track.Body.push_back(0xF0);
    midi_writer::Append(track.Body, midi_writer::Vlq(length + 1));  // the body, then F7
    track.Body.push_back(0x43);
    track.Body.insert(track.Body.end(), length - 1, 0x10);
    track.Body.push_back(0xF7);
    track.Event(5, {0x90, 60, 90}).End(5);
    MidiSong song;
    ASSERT_EQ(Parse(midi_writer::File(0, 500, {track}), &song), MidiFileStatus::Ok) << length;
    bool kept = length <= host::kLongestSysex;
    ASSERT_EQ(song.Events.size(), kept ? 3u : 2u) << length;
    EXPECT_EQ(song.Events.front().Status, 0xC0);
    EXPECT_EQ(song.Events.back().Status, 0x90);
    EXPECT_EQ(song.Sysex.size(), kept ? length : 0u);
    if (kept) {
      EXPECT_EQ(song.Events[1].SysexLength, length);
    }
    EXPECT_EQ(song.LengthUs, 10000u);
  }
}

Bytes WithTrack(const Track& track) { return midi_writer::File(0, 96, {track}); }

struct BadCase {
  const char* Name;
  Bytes File;
  MidiFileStatus Expected;
};

std::vector<BadCase> BadCases() {
  Bytes good = midi_writer::Tune(200);
  Bytes cutChunk = good;
  cutChunk.resize(cutChunk.size() - 5);  // the track chunk says more than is there
  Bytes shortHeader = {'M', 'T', 'h', 'd', 0, 0, 0, 5, 0, 0, 0, 1, 0};
  Bytes twoTracksOneThere = midi_writer::Header(1, 2, 96);
  midi_writer::Append(twoTracksOneThere, midi_writer::Chunk("MTrk", Track().End().Body));
  Bytes hugeChunk = midi_writer::Header(0, 1, 96);
  midi_writer::Append(hugeChunk, Bytes{'M', 'T', 'r', 'k', 0xFF, 0xFF, 0xFF, 0xF0, 0x00});
  Track slow;  // the slowest tempo and the largest deltas: far over a day
  slow.Tempo(0, 0xFFFFFF);
  for (int i = 0; i < 8; ++i) slow.Event(0x0FFFFFFF, {0xFF, 0x01, 0x00});
  slow.End();
  return {
      {"empty", {}, MidiFileStatus::NotMidi},
      {"riff wrapper",
       {'R', 'I', 'F', 'F', 0, 0, 0, 4, 'R', 'M', 'I', 'D'},
       MidiFileStatus::NotMidi},
      {"header too short", shortHeader, MidiFileStatus::Damaged},
      {"header length past the end",
       {'M', 'T', 'h', 'd', 0, 0, 1, 0, 0, 0},
       MidiFileStatus::Damaged},
      {"format 3", midi_writer::File(3, 96, {Track().End()}), MidiFileStatus::Damaged},
      {"format 2", midi_writer::File(2, 96, {Track().End()}), MidiFileStatus::Unsupported},
      {"no tracks", midi_writer::Header(0, 0, 96), MidiFileStatus::Damaged},
      {"division 0", midi_writer::File(0, 0, {Track().End()}), MidiFileStatus::Damaged},
      {"smpte without ticks", midi_writer::File(0, 0xE700, {Track().End()}),
       MidiFileStatus::Damaged},
      {"track chunk cut short", cutChunk, MidiFileStatus::Damaged},
      {"absurd chunk length", hugeChunk, MidiFileStatus::Damaged},
      {"fewer tracks than said", twoTracksOneThere, MidiFileStatus::Damaged},
      {"note cut short", WithTrack(Track().Event(0, {0x90, 60})), MidiFileStatus::Damaged},
      {"status inside a note", WithTrack(Track().Event(0, {0x90, 60, 0x90}).End()),
       MidiFileStatus::Damaged},
      {"five-byte delta", WithTrack(Track{{0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00}}),
       MidiFileStatus::Damaged},
      {"running status with none", WithTrack(Track().Event(0, {60, 100}).End()),
       MidiFileStatus::Damaged},
      {"meta longer than its track",
       WithTrack(Track().Event(0, {0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F})), MidiFileStatus::Damaged},
      {"sysex longer than its track", WithTrack(Track().Event(0, {0xF0, 0x7F, 1})),
       MidiFileStatus::Damaged},
      {"tempo of two bytes", WithTrack(Track().Event(0, {0xFF, 0x51, 0x02, 1, 2}).End()),
       MidiFileStatus::Damaged},
      {"tempo of zero", WithTrack(Track().Tempo(0, 0).End()), MidiFileStatus::Damaged},
      {"system message in a file", WithTrack(Track().Event(0, {0xF8}).End()),
       MidiFileStatus::Damaged},
      {"over a day long", WithTrack(slow), MidiFileStatus::Damaged},
  };
}

TEST(MidiFile, DamagedFilesGiveTheirStatus) {
  for (const BadCase& c : BadCases()) {
    std::string why;
    MidiSong song;
    EXPECT_EQ(host::ParseMidiFile(c.File.data(), c.File.size(), &song, &why), c.Expected) << c.Name;
    EXPECT_FALSE(why.empty()) << c.Name;
  }
}

// Every cut of a good file is refused (the sanitizer build checks the reads).
TEST(MidiFile, EveryPrefixOfAGoodFileIsRefused) {
  Track tempo;
  tempo.Tempo(0, 400000).End(10);
  Track notes;
  notes.Event(0, {0xF0, 0x02, 0x01, 0xF7}).Event(5, {0x90, 60, 90}).Event(5, {60, 0}).End(1);
  Bytes file = midi_writer::File(1, 96, {tempo, notes});
  ASSERT_EQ(Parse(file), MidiFileStatus::Ok);
  for (size_t size = 0; size < file.size(); ++size) {
    Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(size));
    EXPECT_NE(Parse(cut), MidiFileStatus::Ok) << size;
  }
  EXPECT_EQ(host::ParseMidiFile(nullptr, 10, nullptr), MidiFileStatus::NotMidi);
}

TEST(MidiFile, ReadingFindsMissingUnreadableAndOversizedFiles) {
  auto dir = std::filesystem::temp_directory_path() / ("zorvites-midi-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "folder");
  MidiSong song;
  EXPECT_EQ(host::ReadMidiFile((dir / "none.mid").string(), &song), MidiFileStatus::NotFound);
  EXPECT_EQ(host::ReadMidiFile((dir / "folder").string(), &song), MidiFileStatus::Unreadable);
  midi_writer::Write(dir / "big.mid", midi_writer::Tune(100));
  std::filesystem::resize_file(dir / "big.mid", host::kMaxMidiFileBytes + 1);
  EXPECT_EQ(host::ReadMidiFile((dir / "big.mid").string(), &song), MidiFileStatus::TooLarge);
  midi_writer::Write(dir / "tune.mid", midi_writer::Tune(100));
  EXPECT_EQ(host::ReadMidiFile((dir / "tune.mid").string(), &song), MidiFileStatus::Ok);
  EXPECT_EQ(song.LengthUs, 100000u);
  std::filesystem::remove_all(dir);
}

}  // namespace
