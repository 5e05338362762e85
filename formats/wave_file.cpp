// The WAV reader: the RIFF chunks walked with every length checked against the
// bytes there are, the format chunk checked field by field, and the sound's
// rate and length held within bounds before anyone decodes it.
#include "formats/wave_file.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr size_t kPlainFormatBytes = 16;
constexpr size_t kExtensibleFormatBytes = 40;
constexpr uint16_t kExtensionBytes = 22;
// The sub-format of an extensible format chunk is a GUID whose first two bytes
// are the plain format tag; the rest is always the same for the plain tags.
constexpr uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct KnownEncoding {
  uint16_t Tag;
  uint16_t Bits;
  WaveEncoding Encoding;
};
constexpr KnownEncoding kEncodings[] = {
    {kTagPcm, 8, WaveEncoding::Unsigned8},  {kTagPcm, 16, WaveEncoding::Signed16},
    {kTagPcm, 24, WaveEncoding::Signed24},  {kTagPcm, 32, WaveEncoding::Signed32},
    {kTagFloat, 32, WaveEncoding::Float32}, {kTagFloat, 64, WaveEncoding::Float64},
};

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool Named(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

bool Refuse(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

// A chunk's body: `Length` bytes from `Offset`, all inside the file.
struct Chunk {
  size_t Offset = 0;
  size_t Length = 0;
  bool Found = false;
};

// Finds the first "fmt " and "data" chunks after the RIFF/WAVE header. A format
// chunk must be whole; a data chunk is cut to the bytes there are. False when
// the format chunk is cut short.
bool FindChunks(const uint8_t* bytes, size_t size, Chunk* format, Chunk* data) {
  size_t at = 12;
  while (size - at >= 8 && !(format->Found && data->Found)) {
    const uint8_t* head = bytes + at;
    size_t length = U32(head + 4);
    size_t body = at + 8;
    size_t left = size - body;
    if (Named(head, "fmt ") && !format->Found) {
      if (length > left) return false;
      *format = Chunk{body, length, true};
    } else if (Named(head, "data") && !data->Found) {
      *data = Chunk{body, std::min(length, left), true};
    }
    if (length >= left) break;          // nothing can follow a chunk that reaches the end
    at = body + length + (length & 1);  // odd lengths are padded to even
  }
  return true;
}

// The encoding of samples of format `tag` (PCM or float) in `bits`; false
// with the reason when this reader does not take them.
bool EncodingOf(uint16_t tag, uint16_t bits, WaveEncoding* encoding, std::string* why) {
  if (tag != kTagPcm && tag != kTagFloat)
    return Refuse(why, "its samples are compressed (format " + std::to_string(tag) + ")");
  for (const KnownEncoding& known : kEncodings) {
    if (known.Tag == tag && known.Bits == bits) {
      *encoding = known.Encoding;
      return true;
    }
  }
  return Refuse(why, "its samples are " + std::to_string(bits) + "-bit, which is not played");
}

// Reads the format chunk `fmt` (of `length` bytes) into everything of `sound`
// but where its samples are.
bool ReadFormat(const uint8_t* fmt, size_t length, WaveSound* sound, std::string* why) {
  const char* damaged = "its format chunk is damaged";
  if (length < kPlainFormatBytes) return Refuse(why, damaged);
  uint16_t tag = U16(fmt);
  if (tag == kTagExtensible) {
    if (length < kExtensibleFormatBytes || U16(fmt + 16) < kExtensionBytes)
      return Refuse(why, damaged);
    if (std::memcmp(fmt + 26, kSubFormatTail, sizeof kSubFormatTail) != 0)
      return Refuse(why, "its samples are in a format of their own");
    tag = U16(fmt + 24);
  }
  uint16_t channels = U16(fmt + 2);
  uint32_t rate = U32(fmt + 4);
  uint16_t blockAlign = U16(fmt + 12);
  if (!EncodingOf(tag, U16(fmt + 14), &sound->Encoding, why)) return false;
  if (channels < 1 || channels > 2)
    return Refuse(why, "it has " + std::to_string(channels) +
                           " channels, where a sound effect has one or two");
  sound->Channels = channels;
  if (rate < kLowestWaveRate || rate > kHighestWaveRate)
    return Refuse(why, "its sample rate, " + std::to_string(rate) + " Hz, is outside " +
                           std::to_string(kLowestWaveRate) + " to " +
                           std::to_string(kHighestWaveRate) + " Hz");
  sound->Rate = rate;
  if (blockAlign != sound->FrameBytes()) return Refuse(why, damaged);
  return true;
}

}  // namespace

int WaveSound::SampleBytes() const {
  switch (Encoding) {
    case WaveEncoding::Unsigned8:
      return 1;
    case WaveEncoding::Signed16:
      return 2;
    case WaveEncoding::Signed24:
      return 3;
    case WaveEncoding::Signed32:
    case WaveEncoding::Float32:
      return 4;
    case WaveEncoding::Float64:
      return 8;
  }
  return 1;
}

bool ParseWave(const uint8_t* bytes, size_t size, WaveSound* sound, std::string* why) {
  if (!bytes || size < 12 || !Named(bytes, "RIFF") || !Named(bytes + 8, "WAVE"))
    return Refuse(why, "it is not a WAV file");
  Chunk format, data;
  if (!FindChunks(bytes, size, &format, &data)) return Refuse(why, "its format chunk is cut short");
  if (!format.Found) return Refuse(why, "it has no format chunk");
  if (!data.Found) return Refuse(why, "it has no sound data");
  WaveSound read;
  if (!ReadFormat(bytes + format.Offset, format.Length, &read, why)) return false;
  read.DataOffset = data.Offset;
  read.Frames = data.Length / read.FrameBytes();
  if (read.Frames == 0) return Refuse(why, "it holds no sound");
  if (uint64_t(read.Frames) > uint64_t(kLongestWaveSeconds) * read.Rate)
    return Refuse(why, "it lasts longer than " + std::to_string(kLongestWaveSeconds) + " seconds");
  *sound = read;
  return true;
}

}  // namespace host
