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
  track.Name(song.Title);
  track.TimeSignature(0, song.Beats, song.BeatUnit);
  track.KeySignature(0, song.KeySharps, song.Minor);
  track.Tempo(0, song.Tempo);
  return track;
}

void SetUp(const Part& part, MidiTrack* track) {
  track->Name(part.Name);
  if (part.Channel != kDrumChannel) track->Program(0, part.Channel, part.Program);
  track->Control(0, part.Channel, kVolume, part.Volume);
  track->Control(0, part.Channel, kPan, part.Pan);
  track->Control(0, part.Channel, kReverb, part.Reverb);
}

}  // namespace

bool SongBytes(const Song& song, std::vector<uint8_t>* bytes, std::string* error) {
  Voice voice;
  voice.BarTicks = song.Beats * kTicksPerQuarter * 4 / song.BeatUnit;
  uint32_t endTick = static_cast<uint32_t>(song.Bars * voice.BarTicks);
  std::vector<MidiTrack> tracks = {TempoTrack(song)};
  for (const Part& part : song.Parts) {
    MidiTrack track;
    SetUp(part, &track);
    voice.Channel = part.Channel;
    voice.Transpose = part.Transpose;
    uint32_t end = 0;
    if (!PlayScore(part.Score, voice, &track, &end, error)) {
      *error = song.File + ", " + part.Name + ": " + *error;
      return false;
    }
    if (end != endTick || track.LastTick() > endTick) {
      *error = song.File + ", " + part.Name + ": ends at bar " +
               std::to_string(end / voice.BarTicks + 1) + " tick " +
               std::to_string(end % voice.BarTicks) + ", not after bar " +
               std::to_string(song.Bars);
      return false;
    }
    tracks.push_back(std::move(track));
  }
  *bytes = MidiFileBytes(tracks, endTick);
  return true;
}
