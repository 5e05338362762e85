// The Standard MIDI File reader: every read is bounds-checked, every track is
// walked once, and the tracks are merged into one list timed by the tempo map.
#include "host/sound/midi_file.h"

#include <algorithm>
#include <cmath>

#include "host/platform/data_file.h"

namespace host {
namespace {

// Big-endian reads over [At, End) that fail instead of running past the end.
struct Reader {
  const uint8_t* At;
  const uint8_t* End;

  size_t Left() const { return static_cast<size_t>(End - At); }
  bool U8(uint8_t* v) {
    if (Left() < 1) return false;
    *v = *At++;
    return true;
  }
  bool U16(uint32_t* v) {
    if (Left() < 2) return false;
    *v = uint32_t(At[0]) << 8 | At[1];
    At += 2;
    return true;
  }
  bool U32(uint32_t* v) {
    if (Left() < 4) return false;
    *v = uint32_t(At[0]) << 24 | uint32_t(At[1]) << 16 | uint32_t(At[2]) << 8 | At[3];
    At += 4;
    return true;
  }
  // A variable-length quantity: at most four bytes, seven bits each.
  bool Vlq(uint32_t* v) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!U8(&b)) return false;
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) {
        *v = value;
        return true;
      }
    }
    return false;
  }
};

enum class Kind : uint8_t { Channel, Sysex, Tempo };

// An event of one track before the tracks are merged.
struct RawEvent {
  uint64_t Tick;
  Kind What;
  uint8_t Status;
  uint8_t Data1;
  uint8_t Data2;
  uint32_t Value;  // Sysex: offset into the pool; Tempo: microseconds per quarter note
  uint32_t Length;
};

struct Parsed {
  std::vector<RawEvent> Events;  // track after track, each in file order
  std::vector<uint8_t> Sysex;
  uint64_t LastTick = 0;
};

// The reason a parse stopped, kept with its status.
struct Failure {
  MidiFileStatus Status = MidiFileStatus::Ok;
  const char* Why = "";
  bool Fail(MidiFileStatus status, const char* why) {
    Status = status;
    Why = why;
    return false;
  }
  bool Damaged(const char* why) { return Fail(MidiFileStatus::Damaged, why); }
};

// Data bytes of a channel message: one for program change and channel pressure.
int DataBytes(uint8_t status) {
  uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool ReadChannelMessage(Reader& r, uint8_t status, int firstData, RawEvent* event,
                        Failure* failure) {
  uint8_t data[2] = {0, 0};
  int count = DataBytes(status);
  for (int i = 0; i < count; ++i) {
    if (i == 0 && firstData >= 0) {
      data[0] = static_cast<uint8_t>(firstData);
    } else if (!r.U8(&data[i])) {
      return failure->Damaged("a track ends inside a channel message");
    }
    if (data[i] & 0x80) return failure->Damaged("a channel message is cut short by a status byte");
  }
  event->What = Kind::Channel;
  event->Status = status;
  event->Data1 = data[0];
  event->Data2 = data[1];
  return true;
}

bool ReadSysex(Reader& r, uint8_t status, Parsed* out, RawEvent* event, bool* keep,
               Failure* failure) {
  uint32_t length;
  if (!r.Vlq(&length)) return failure->Damaged("a system-exclusive length is cut short");
  if (length > r.Left()) return failure->Damaged("a system-exclusive message runs past its track");
  const uint8_t* bytes = r.At;
  r.At += length;
  // An 0xF7 packet continues or escapes a message: the synthesizer gets none of it.
  uint32_t body = length > 0 && bytes[length - 1] == 0xF7 ? length - 1 : length;
  *keep = status == 0xF0 && body <= kLongestSysex;
  if (!*keep) return true;
  event->What = Kind::Sysex;
  event->Status = 0xF0;
  event->Value = static_cast<uint32_t>(out->Sysex.size());
  event->Length = body;
  out->Sysex.insert(out->Sysex.end(), bytes, bytes + body);
  return true;
}

// A meta event: only the tempo is kept; end-of-track sets *ended.
bool ReadMeta(Reader& r, RawEvent* event, bool* keep, bool* ended, Failure* failure) {
  uint8_t type;
  uint32_t length;
  if (!r.U8(&type) || !r.Vlq(&length)) return failure->Damaged("a meta event is cut short");
  if (length > r.Left()) return failure->Damaged("a meta event runs past its track");
  const uint8_t* bytes = r.At;
  r.At += length;
  *keep = false;
  if (type == 0x2F) *ended = true;
  if (type != 0x51) return true;
  if (length != 3) return failure->Damaged("a tempo event does not hold three bytes");
  uint32_t tempo = uint32_t(bytes[0]) << 16 | uint32_t(bytes[1]) << 8 | bytes[2];
  if (tempo == 0) return failure->Damaged("a tempo of zero microseconds per beat");
  event->What = Kind::Tempo;
  event->Value = tempo;
  *keep = true;
  return true;
}

// Walks one track chunk; its events are appended to `out` in file order.
bool ParseTrack(Reader r, Parsed* out, Failure* failure) {
  uint64_t tick = 0;
  uint8_t running = 0;
  bool ended = false;
  while (!ended && r.Left() > 0) {
    uint32_t delta;
    if (!r.Vlq(&delta)) return failure->Damaged("an event time is cut short or too long");
    tick += delta;
    uint8_t first;
    if (!r.U8(&first)) return failure->Damaged("a track ends after an event time");
    RawEvent event{tick, Kind::Channel, 0, 0, 0, 0, 0};
    bool keep = true;
    if (first < 0x80) {
      if (running == 0) return failure->Damaged("a data byte with no status before it");
      if (!ReadChannelMessage(r, running, first, &event, failure)) return false;
    } else if (first < 0xF0) {
      running = first;
      if (!ReadChannelMessage(r, first, -1, &event, failure)) return false;
    } else if (first == 0xF0 || first == 0xF7) {
      running = 0;
      if (!ReadSysex(r, first, out, &event, &keep, failure)) return false;
    } else if (first == 0xFF) {
      running = 0;
      if (!ReadMeta(r, &event, &keep, &ended, failure)) return false;
    } else {
      return failure->Damaged("a system message that has no place in a file");
    }
    if (keep) out->Events.push_back(event);
  }
  out->LastTick = std::max(out->LastTick, tick);
  return true;
}

struct Header {
  uint32_t Format = 0;
  uint32_t Tracks = 0;
  uint32_t Division = 0;
};

bool ParseHeader(Reader& r, Header* header, Failure* failure) {
  if (r.Left() < 4 || !std::equal(r.At, r.At + 4, "MThd")) {
    return failure->Fail(MidiFileStatus::NotMidi, "the file does not begin with a MIDI header");
  }
  r.At += 4;
  uint32_t length;
  if (!r.U32(&length) || length < 6 || length > r.Left()) {
    return failure->Damaged("the MIDI header has a wrong length");
  }
  Reader body{r.At, r.At + length};
  r.At += length;
  body.U16(&header->Format);
  body.U16(&header->Tracks);
  body.U16(&header->Division);
  if (header->Format > 2) return failure->Damaged("the MIDI header names an unknown format");
  if (header->Format == 2) {
    return failure->Fail(MidiFileStatus::Unsupported, "format 2 (independent patterns)");
  }
  if (header->Tracks == 0) return failure->Damaged("the MIDI header names no tracks");
  if (header->Division == 0) return failure->Damaged("the MIDI header gives no time division");
  return true;
}

bool ParseChunks(Reader& r, const Header& header, Parsed* out, Failure* failure) {
  uint32_t found = 0;
  while (found < header.Tracks) {
    if (r.Left() == 0) return failure->Damaged("the file holds fewer tracks than its header says");
    uint32_t length = 0;
    if (r.Left() < 8) return failure->Damaged("a chunk header is cut short");
    bool track = std::equal(r.At, r.At + 4, "MTrk");
    r.At += 4;
    r.U32(&length);
    if (length > r.Left()) return failure->Damaged("a chunk runs past the end of the file");
    Reader chunk{r.At, r.At + length};
    r.At += length;
    if (!track) continue;  // chunks of other kinds are skipped
    ++found;
    if (!ParseTrack(chunk, out, failure)) return false;
  }
  return true;
}

// Ticks to microseconds: by tempo for ticks per quarter note, fixed for SMPTE.
class TickClock {
 public:
  explicit TickClock(uint32_t division) {
    if (division & 0x8000) {
      int framesPerSecond = -static_cast<int8_t>(division >> 8);
      double fps = framesPerSecond == 29 ? 29.97 : framesPerSecond;
      smpteUsPerTick_ = 1e6 / (fps * double(division & 0xFF));
    } else {
      ticksPerQuarter_ = double(division);
    }
  }
  // `tick` never goes back between calls.
  double At(uint64_t tick) const {
    if (smpteUsPerTick_ > 0) return double(tick) * smpteUsPerTick_;
    return baseUs_ + double(tick - baseTick_) * usPerQuarter_ / ticksPerQuarter_;
  }
  void SetTempo(uint64_t tick, uint32_t usPerQuarter) {
    if (smpteUsPerTick_ > 0) return;
    baseUs_ = At(tick);
    baseTick_ = tick;
    usPerQuarter_ = usPerQuarter;
  }

 private:
  double smpteUsPerTick_ = 0;
  double ticksPerQuarter_ = 1;
  double usPerQuarter_ = 500000;  // 120 beats per minute until a tempo event says otherwise
  double baseUs_ = 0;
  uint64_t baseTick_ = 0;
};

bool Merge(Parsed& parsed, uint32_t division, MidiSong* song, Failure* failure) {
  if (division & 0x8000 && (division & 0xFF) == 0) {
    return failure->Damaged("the SMPTE time division has no ticks per frame");
  }
  TickClock clock(division);
  std::stable_sort(parsed.Events.begin(), parsed.Events.end(),
                   [](const RawEvent& a, const RawEvent& b) { return a.Tick < b.Tick; });
  song->Events.clear();
  song->Events.reserve(parsed.Events.size());
  for (const RawEvent& raw : parsed.Events) {
    if (raw.What == Kind::Tempo) {
      clock.SetTempo(raw.Tick, raw.Value);
      continue;
    }
    uint64_t time = static_cast<uint64_t>(std::llround(clock.At(raw.Tick)));
    song->Events.push_back(MidiEvent{time, raw.Status, raw.Data1, raw.Data2,
                                     raw.What == Kind::Sysex ? raw.Value : 0,
                                     raw.What == Kind::Sysex ? raw.Length : 0});
  }
  double length = clock.At(parsed.LastTick);
  if (!(length <= double(kMaxMidiSongUs)))
    return failure->Damaged("the song would last over a day");
  song->LengthUs = static_cast<uint64_t>(std::llround(length));
  song->Sysex = std::move(parsed.Sysex);
  return true;
}

}  // namespace

MidiFileStatus ParseMidiFile(const uint8_t* data, size_t size, MidiSong* song, std::string* why) {
  Failure failure;
  Reader r{data, data + (data ? size : 0)};
  Header header;
  Parsed parsed;
  bool ok = ParseHeader(r, &header, &failure) && ParseChunks(r, header, &parsed, &failure) &&
            Merge(parsed, header.Division, song, &failure);
  if (ok) return MidiFileStatus::Ok;
  if (why) *why = failure.Why;
  return failure.Status;
}

MidiFileStatus ReadMidiFile(const std::string& path, MidiSong* song, std::string* why) {
  std::vector<uint8_t> bytes;
  DataFileStatus read = ReadDataFile(path, kMaxMidiFileBytes, &bytes);
  if (read.Ok()) return ParseMidiFile(bytes.data(), bytes.size(), song, why);
  if (why) *why = DataFileReason(read, kMaxMidiFileBytes);
  switch (read.Fault) {
    case DataFileFault::Missing:
      return MidiFileStatus::NotFound;
    case DataFileFault::TooLarge:
      return MidiFileStatus::TooLarge;
    default:
      return MidiFileStatus::Unreadable;  // a folder, a pipe or a device among them
  }
}

}  // namespace host
