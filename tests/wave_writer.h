// A tiny WAV file writer for tests: RIFF chunks of any length they claim, plain
// and extensible format chunks, and whole files of silence or of a tone.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wave_writer {

typedef std::vector<uint8_t> Bytes;

inline void Le(Bytes& to, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) to.push_back(uint8_t(value >> (8 * i)));
}

inline void Append(Bytes& to, const Bytes& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// A chunk whose header claims `claimed` bytes (its body's length when
// negative); a body of odd length is followed by its pad byte.
inline Bytes Chunk(const char* id, const Bytes& body, int64_t claimed = -1) {
  Bytes out(id, id + 4);
  Le(out, claimed < 0 ? body.size() : uint64_t(claimed), 4);
  Append(out, body);
  if (body.size() % 2) out.push_back(0);
  return out;
}

// A RIFF/WAVE file of `chunks`, its length in the header as it should be.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body = {'W', 'A', 'V', 'E'};
  for (const Bytes& chunk : chunks) Append(body, chunk);
  return Chunk("RIFF", body);
}

struct Format {
  uint16_t Tag = 1;  // 1 PCM, 3 float, 2 and up compressed
  uint16_t Channels = 1;
  uint32_t Rate = 22050;
  uint16_t Bits = 16;
  int BlockAlign = -1;  // -1: as the other fields make it
};

inline int BlockOf(const Format& f) {
  return f.BlockAlign >= 0 ? f.BlockAlign : f.Channels * ((f.Bits + 7) / 8);
}

// The 16 bytes of a plain format chunk.
inline Bytes PlainFormat(const Format& f) {
  Bytes out;
  Le(out, f.Tag, 2);
  Le(out, f.Channels, 2);
  Le(out, f.Rate, 4);
  Le(out, uint64_t(f.Rate) * uint64_t(BlockOf(f)), 4);
  Le(out, uint64_t(BlockOf(f)), 2);
  Le(out, f.Bits, 2);
  return out;
}

// The 40 bytes of an extensible format chunk whose sub-format is `f.Tag`.
inline Bytes ExtensibleFormat(Format f) {
  uint16_t subTag = f.Tag;
  f.Tag = 0xFFFE;
  Bytes out = PlainFormat(f);
  Le(out, 22, 2);
  Le(out, f.Bits, 2);                       // valid bits
  Le(out, f.Channels == 1 ? 0x4 : 0x3, 4);  // front centre, or front left and right
  Le(out, subTag, 2);
  Append(out, {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
  return out;
}

// `frames` frames of silence in format `f`.
inline Bytes Silence(const Format& f, size_t frames) {
  uint8_t quiet = f.Tag == 1 && f.Bits == 8 ? 0x80 : 0;
  return Bytes(frames * size_t(BlockOf(f)), quiet);
}

// A whole file: format chunk, then `frames` frames of silence.
inline Bytes Wav(const Format& f, size_t frames) {
  return Riff({Chunk("fmt ", PlainFormat(f)), Chunk("data", Silence(f, frames))});
}

// A mono 16-bit file of a tone of `hz` at `rate`.
inline Bytes Tone(double seconds, double hz, uint32_t rate = 22050) {
  size_t frames = size_t(rate * seconds);
  Bytes samples;
  for (size_t i = 0; i < frames; ++i) {
    Le(samples, uint16_t(int16_t(8000 * std::sin(double(i) * hz * 6.2832 / rate))), 2);
  }
  return Riff({Chunk("fmt ", PlainFormat(Format{1, 1, rate, 16})), Chunk("data", samples)});
}

inline void Write(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace wave_writer
