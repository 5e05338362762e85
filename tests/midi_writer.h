// A tiny Standard MIDI File writer for tests: tracks built event by event,
// files of any format and division, and short tunes of a chosen length.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace midi_writer {

typedef std::vector<uint8_t> Bytes;

inline Bytes Vlq(uint32_t value) {
  Bytes out{uint8_t(value & 0x7F)};
  while (value >>= 7) out.insert(out.begin(), uint8_t(0x80 | (value & 0x7F)));
  return out;
}

inline void Append(Bytes& to, const Bytes& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

inline Bytes U32(uint32_t v) {
  return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
inline Bytes U16(uint32_t v) { return {uint8_t(v >> 8), uint8_t(v)}; }

// The body of one track chunk.
struct Track {
  Bytes Body;

  // A delta time, then the bytes as they stand (status may be left out for
  // running status).
  Track& Event(uint32_t delta, std::initializer_list<uint8_t> bytes) {
    Append(Body, Vlq(delta));
    Body.insert(Body.end(), bytes);
    return *this;
  }
  Track& Tempo(uint32_t delta, uint32_t usPerQuarter) {
    return Event(delta, {0xFF, 0x51, 0x03, uint8_t(usPerQuarter >> 16), uint8_t(usPerQuarter >> 8),
                         uint8_t(usPerQuarter)});
  }
  Track& End(uint32_t delta = 0) { return Event(delta, {0xFF, 0x2F, 0x00}); }
};

inline Bytes Chunk(const char* type, const Bytes& body) {
  Bytes out(type, type + 4);
  Append(out, U32(uint32_t(body.size())));
  Append(out, body);
  return out;
}

inline Bytes Header(uint32_t format, uint32_t tracks, uint32_t division) {
  Bytes body = U16(format);
  Append(body, U16(tracks));
  Append(body, U16(division));
  return Chunk("MThd", body);
}

inline Bytes File(uint32_t format, uint32_t division, const std::vector<Track>& tracks) {
  Bytes out = Header(format, uint32_t(tracks.size()), division);
  for (const Track& track : tracks) Append(out, Chunk("MTrk", track.Body));
  return out;
}

// A tune of `lengthMs` (at 1 ms a tick: 500 ticks a quarter at 500000 us a
// quarter): a program change, then notes every 50 ms, the last note-off at the end.
inline Bytes Tune(uint32_t lengthMs) {
  Track track;
  track.Tempo(0, 500000).Event(0, {0xC0, 0x00});
  uint32_t at = 0;
  uint8_t key = 60;
  while (at + 50 <= lengthMs) {
    track.Event(0, {0x90, key, 100}).Event(50, {0x80, key, 0});
    at += 50;
    key = uint8_t(key == 72 ? 60 : key + 2);
  }
  track.End(lengthMs - at);
  return File(0, 500, {track});
}

inline void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace midi_writer
