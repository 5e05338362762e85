// Standard MIDI Files as tunegen writes them: format 1, one tempo track and
// one track per instrument, events kept by absolute tick and sorted on saving.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Ticks per quarter note in every file the game ships.
constexpr int kTicksPerQuarter = 480;

class MidiTrack {
 public:
  void Name(const std::string& name);
  void Tempo(uint32_t tick, int quartersPerMinute);
  void TimeSignature(uint32_t tick, int beats, int beatUnit);
  // Key signature: sharps (>0) or flats (<0), and whether the key is minor.
  void KeySignature(uint32_t tick, int sharps, bool minor);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  // A note held for `length` ticks: its note-off comes before any note-on
  // at the same tick, so a repeated pitch sounds again.
  void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

  // The latest tick any event of this track sits at.
  uint32_t LastTick() const;
  // The track chunk ("MTrk", length, events with running status, then End of
  // Track at `endTick`, which must not come before LastTick()).
  std::vector<uint8_t> Chunk(uint32_t endTick) const;

 private:
  struct Event {
    uint32_t Tick;
    int Rank;  // order among events at one tick: meta, setup, note-off, note-on
    std::vector<uint8_t> Bytes;
  };
  void Add(uint32_t tick, int rank, std::vector<uint8_t> bytes);
  void Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data);

  std::vector<Event> events_;
};

// Appends `value` as a variable-length quantity (7 bits a byte, high bit set
// on every byte but the last). Values above 0x0FFFFFFF do not fit the format.
void AppendVarLen(std::vector<uint8_t>* out, uint32_t value);

// The whole file: header (format 1, the track count, kTicksPerQuarter) and
// every track ending at `endTick`.
std::vector<uint8_t> MidiFileBytes(const std::vector<MidiTrack>& tracks, uint32_t endTick);

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);
