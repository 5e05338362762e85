// Turning a Song into the bytes of its MIDI file.
#include "tools/tunegen/song.h"

#include "tools/tunegen/midi_file.h"
#include "tools/tunegen/score.h"

namespace {

// Builds the MIDI file of one tune. SongBytes starts with the tempo track, then gives each part a
// fresh track, filled by SetUp and then by PlayScore. A part has to end on the tick worked out
// from the song's bars before its track is kept, and *bytes is set only once all parts have
// passed.
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kReverb = 91;
constexpr int kDrumChannel = 9;

MidiTrack TempoTrack(const Song& song) {
  MidiTrack track;
  track.Name(song.title);
  track.TimeSignature(0, song.beats, song.beat_unit);
  track.KeySignature(0, song.key_sharps, song.minor);
  track.Tempo(0, song.tempo);
  return track;
}

void SetUp(const Part& part, MidiTrack* track) {
  track->Name(part.name);
  if (part.channel != kDrumChannel) track->Program(0, part.channel, part.program);
  track->Control(0, part.channel, kVolume, part.volume);
  track->Control(0, part.channel, kPan, part.pan);
  track->Control(0, part.channel, kReverb, part.reverb);
}

}  // namespace

bool SongBytes(const Song& song, std::vector<uint8_t>* bytes, std::string* error) {
  Voice voice;
  // Multiplying first keeps the division exact for the usual metres: 6/8 gives 6 * 480 * 4 / 8 =
  // 1440 ticks. The beat unit must not be 0.
  voice.bar_ticks = song.beats * kTicksPerQuarter * 4 / song.beat_unit;
  uint32_t end_tick = static_cast<uint32_t>(song.bars * voice.bar_ticks);
  std::vector<MidiTrack> tracks = {TempoTrack(song)};
  for (const Part& part : song.parts) {
    MidiTrack track;
    SetUp(part, &track);
    voice.channel = part.channel;
    voice.transpose = part.transpose;
    uint32_t end = 0;
    if (!PlayScore(part.score, voice, &track, &end, error)) {
      *error = song.file + ", " + part.name + ": " + *error;
      return false;
    }
    // `end` counts trailing rests, while LastTick covers note-offs, which Chunk needs at or before
    // the end tick. A table of four full bars in a longer song is reported as ending at bar 5 tick
    // 0.
    if (end != end_tick || track.LastTick() > end_tick) {
      *error = song.file + ", " + part.name + ": ends at bar " +
               std::to_string(end / voice.bar_ticks + 1) + " tick " +
               std::to_string(end % voice.bar_ticks) + ", not after bar " +
               std::to_string(song.bars);
      return false;
    }
    tracks.push_back(std::move(track));
  }
  *bytes = MidiFileBytes(tracks, end_tick);
  return true;
}
