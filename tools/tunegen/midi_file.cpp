// Encoding of MIDI tracks and files: variable-length deltas, running status,
// the header chunk and End of Track.
#include "tools/tunegen/midi_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Turns timed musical events into the bytes of a Standard MIDI File. The setters encode an event
// at once and store it through Add with its absolute tick and a rank, so they may be called out of
// time order. Chunk later sorts a copy, turns ticks into deltas and closes the track, and
// MidiFileBytes puts the header in front of the chunks. The order of this enum is the order of
// events that share a tick, so a note-off must stay ahead of a note-on.
enum Rank { kRankMeta, kRankSetup, kRankNoteOff, kRankNoteOn };

void AppendBig(std::vector<uint8_t>* out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out->push_back(static_cast<uint8_t>(value >> shift));
  }
}

uint8_t Clamp7(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 127)); }

uint8_t Status(int kind, int channel) { return static_cast<uint8_t>(kind | (channel & 15)); }

}  // namespace

// Groups come off the low end first and are written back in reverse. The do-while makes 0 yield
// one byte, 00; 480 splits into 0x60 and 0x03 and is written as 83 60.
void AppendVarLen(std::vector<uint8_t>* out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0 && count < 5);
  while (count > 1) {
    out->push_back(groups[--count] | 0x80);
  }
  out->push_back(groups[0]);
}

void MidiTrack::Add(uint32_t tick, int rank, std::vector<uint8_t> bytes) {
  events_.push_back({tick, rank, std::move(bytes)});
}

void MidiTrack::Meta(uint32_t tick, uint8_t type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes = {0xFF, type};
  AppendVarLen(&bytes, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  Add(tick, kRankMeta, std::move(bytes));
}

void MidiTrack::Name(const std::string& name) {
  Meta(0, 0x03, std::vector<uint8_t>(name.begin(), name.end()));
}

void MidiTrack::Tempo(uint32_t tick, int quartersPerMinute) {
  std::vector<uint8_t> data;
  AppendBig(&data, 60000000u / static_cast<uint32_t>(std::max(quartersPerMinute, 4)), 3);
  Meta(tick, 0x51, data);
}

void MidiTrack::TimeSignature(uint32_t tick, int beats, int beatUnit) {
  uint8_t unitLog2 = 0;
  while ((1 << unitLog2) < beatUnit && unitLog2 < 6) ++unitLog2;
  Meta(tick, 0x58, {static_cast<uint8_t>(beats), unitLog2, 24, 8});
}

void MidiTrack::KeySignature(uint32_t tick, int sharps, bool minor) {
  Meta(tick, 0x59, {static_cast<uint8_t>(static_cast<int8_t>(sharps)), uint8_t{minor}});
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
  Add(tick, kRankSetup, {Status(0xC0, channel), Clamp7(program)});
}

void MidiTrack::Control(uint32_t tick, int channel, int controller, int value) {
  Add(tick, kRankSetup, {Status(0xB0, channel), Clamp7(controller), Clamp7(value)});
}

void MidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
  // Velocity 0 would turn this note-on into a note-off, hence the minimum of 1.
  Add(tick, kRankNoteOn, {Status(0x90, channel), Clamp7(key), Clamp7(std::max(velocity, 1))});
  // A note-off is written as a note-on of velocity 0, which keeps running status.
  Add(tick + length, kRankNoteOff, {Status(0x90, channel), Clamp7(key), 0});
}

uint32_t MidiTrack::LastTick() const {
  uint32_t last = 0;
  for (const Event& event : events_) last = std::max(last, event.Tick);
  return last;
}

std::vector<uint8_t> MidiTrack::Chunk(uint32_t endTick) const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Rank < b.Rank;
  });
  std::vector<uint8_t> body;
  uint32_t now = 0;
  uint8_t running = 0;
  for (const Event& event : sorted) {
    AppendVarLen(&body, event.Tick - now);
    now = event.Tick;
    uint8_t status = event.Bytes[0];
    bool channelEvent = status < 0xF0;
    size_t skip = channelEvent && status == running ? 1 : 0;
    body.insert(body.end(), event.Bytes.begin() + skip, event.Bytes.end());
    running = channelEvent ? status : 0;
  }
  AppendVarLen(&body, endTick > now ? endTick - now : 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
  AppendBig(&chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<uint8_t> MidiFileBytes(const std::vector<MidiTrack>& tracks, uint32_t endTick) {
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
  AppendBig(&file, 6, 4);
  AppendBig(&file, 1, 2);
  AppendBig(&file, static_cast<uint32_t>(tracks.size()), 2);
  AppendBig(&file, kTicksPerQuarter, 2);
  for (const MidiTrack& track : tracks) {
    std::vector<uint8_t> chunk = track.Chunk(endTick);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose flushes buffered bytes and can fail even after a full fwrite. It is called before
  // either result is tested, so the file is closed on both paths.
  bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    *error = path + ": could not write the whole file";
    return false;
  }
  return true;
}
