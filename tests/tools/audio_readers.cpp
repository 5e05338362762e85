// The MIDI and WAV readers the audio data tests use.
#include "audio_readers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

namespace audio_readers {
namespace {

class Cursor {
 public:
  Cursor(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
      : bytes_(bytes), pos_(begin), end_(end) {}
  bool Done() const { return pos_ >= end_; }
  bool Has(size_t count) const { return end_ - pos_ >= count; }
  uint8_t Byte() { return Has(1) ? bytes_[pos_++] : (failed_ = true, 0); }
  uint8_t Peek() const { return Has(1) ? bytes_[pos_] : 0; }
  uint32_t Big(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte();
    return value;
  }
  uint32_t VarLen() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t byte = Byte();
      value = value << 7 | (byte & 0x7F);
      if ((byte & 0x80) == 0) return value;
    }
    failed_ = true;
    return value;
  }
  void Skip(uint32_t count) {
    if (!Has(count)) failed_ = true;
    pos_ = std::min(end_, pos_ + count);
  }
  size_t Pos() const { return pos_; }
  bool Failed() const { return failed_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t pos_;
  size_t end_;
  bool failed_ = false;
};

struct TrackState {
  uint32_t Tick = 0;
  uint8_t Running = 0;
  bool Ended = false;
};

struct FileState {
  std::map<uint32_t, uint32_t> Tempos;  // tick -> microseconds a quarter
  std::map<int, int> Held;              // channel * 128 + key -> notes sounding
  bool Voiced[16] = {};
  bool TimeSignature = false;
};

void ChannelEvent(uint8_t status, Cursor* in, const TrackState& track, FileState* file,
                  MidiSummary* out) {
  int kind = status & 0xF0, channel = status & 15;
  uint8_t first = in->Byte();
  uint8_t second = kind == 0xC0 || kind == 0xD0 ? 0 : in->Byte();
  if (kind == 0xC0) file->Voiced[channel] = true;
  if (kind != 0x80 && kind != 0x90) return;
  int& held = file->Held[channel * 128 + first];
  if (kind == 0x90 && second > 0) {
    if (channel != 9 && !file->Voiced[channel]) {
      ++out->UnvoicedChannels;
      file->Voiced[channel] = true;  // counted once
    }
    ++held;
    ++out->Notes;
  } else if (held > 0) {
    --held;
    out->LastSound = std::max(out->LastSound, track.Tick);
  } else {
    ++out->Unmatched;
  }
}

void MetaEvent(Cursor* in, TrackState* track, FileState* file, MidiSummary* out) {
  uint8_t type = in->Byte();
  uint32_t length = in->VarLen();
  size_t start = in->Pos();
  if (type == 0x51 && length == 3) file->Tempos[track->Tick] = in->Big(3);
  if (type == 0x58 && length == 4 && !file->TimeSignature) {
    uint8_t beats = in->Byte(), unitLog2 = in->Byte();
    out->BarTicks = out->Division * 4 * beats >> unitLog2;
    file->TimeSignature = true;
  }
  if (type == 0x2F) track->Ended = true;
  in->Skip(static_cast<uint32_t>(length - (in->Pos() - start)));
}

bool ReadTrack(Cursor* in, FileState* file, MidiSummary* out, std::string* error) {
  TrackState track;
  while (!in->Done() && !track.Ended && !in->Failed()) {
    track.Tick += in->VarLen();
    uint8_t status = in->Peek() & 0x80 ? in->Byte() : track.Running;
    if (status == 0xFF) {
      MetaEvent(in, &track, file, out);
    } else if (status == 0xF0 || status == 0xF7) {
      in->Skip(in->VarLen());
    } else if (status >= 0x80 && status < 0xF0) {
      track.Running = status;
      ChannelEvent(status, in, track, file, out);
    } else {
      *error = "bad status byte at offset " + std::to_string(in->Pos());
      return false;
    }
  }
  if (in->Failed() || !track.Ended || !in->Done()) {
    *error = "a track runs past its chunk or does not close with End of Track";
    return false;
  }
  out->EndTick = std::max(out->EndTick, track.Tick);
  return true;
}

double Seconds(const std::map<uint32_t, uint32_t>& tempos, uint32_t endTick, int division) {
  double seconds = 0;
  uint32_t tick = 0, tempo = 500000;
  for (const auto& [at, micros] : tempos) {
    if (at >= endTick) break;
    seconds += double(at - tick) * tempo / division / 1e6;
    tick = at;
    tempo = micros;
  }
  return seconds + double(endTick - tick) * tempo / division / 1e6;
}

uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

}  // namespace

bool ReadMidi(const std::vector<uint8_t>& bytes, MidiSummary* out, std::string* error) {
  Cursor header(bytes, 0, bytes.size());
  if (!header.Has(14) || header.Big(4) != 0x4D546864 || header.Big(4) != 6) {
    *error = "no MThd header of 6 bytes";
    return false;
  }
  out->Format = header.Big(2);
  out->Tracks = header.Big(2);
  out->Division = header.Big(2);
  if (out->Division == 0 || out->Division & 0x8000) {
    *error = "division is not in ticks per quarter note";
    return false;
  }
  out->BarTicks = 4 * out->Division;
  FileState file;
  size_t pos = 14;
  for (int i = 0; i < out->Tracks; ++i) {
    Cursor chunk(bytes, pos, bytes.size());
    uint32_t id = chunk.Big(4), length = chunk.Big(4);
    if (chunk.Failed() || id != 0x4D54726B || !chunk.Has(length)) {
      *error = "track " + std::to_string(i) + ": no MTrk chunk that fits the file";
      return false;
    }
    Cursor events(bytes, pos + 8, pos + 8 + length);
    if (!ReadTrack(&events, &file, out, error)) {
      *error = "track " + std::to_string(i) + ": " + *error;
      return false;
    }
    pos += 8 + length;
  }
  for (const auto& [key, held] : file.Held) out->Unmatched += held;
  out->Seconds = Seconds(file.Tempos, out->EndTick, out->Division);
  return true;
}

bool ReadWav(const std::vector<uint8_t>& bytes, WavSummary* out, std::string* error) {
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE" ||
      Little(bytes, 4, 4) != bytes.size() - 8) {
    *error = "no RIFF WAVE header giving the file's size";
    return false;
  }
  bool haveFormat = false, haveData = false;
  for (size_t pos = 12; pos + 8 <= bytes.size();) {
    std::string id(bytes.begin() + pos, bytes.begin() + pos + 4);
    uint32_t size = Little(bytes, pos + 4, 4);
    if (size > bytes.size() - pos - 8) {
      *error = "chunk '" + id + "' runs past the file";
      return false;
    }
    if (id == "fmt " && size >= 16) {
      out->Format = Little(bytes, pos + 8, 2);
      out->Channels = Little(bytes, pos + 10, 2);
      out->Rate = Little(bytes, pos + 12, 4);
      out->Bits = Little(bytes, pos + 22, 2);
      uint32_t block = uint32_t(out->Channels * out->Bits / 8);
      bool consistent = Little(bytes, pos + 16, 4) == block * uint32_t(out->Rate) &&
                        Little(bytes, pos + 20, 2) == block;
      if (!consistent) {
        *error = "byte rate or block align does not match the format";
        return false;
      }
      haveFormat = true;
    } else if (id == "data" && haveFormat && out->Bits == 16) {
      for (size_t i = 0; i + 1 < size; i += 2) {
        out->Samples.push_back(static_cast<int16_t>(Little(bytes, pos + 8 + i, 2)));
      }
      haveData = true;
    }
    pos += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    *error = "no 'fmt ' chunk followed by 16-bit 'data'";
    return false;
  }
  return true;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

}  // namespace audio_readers
