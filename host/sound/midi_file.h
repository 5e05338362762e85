// Standard MIDI Files: the reader that checks a file and turns it into one list
// of timed events for the synthesizer, and the song's length from its tempo map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// One event for the synthesizer: a channel message (Status 0x80 ... 0xEF with
// its data bytes) or a system-exclusive message (Status 0xF0, its bytes, without
// the leading 0xF0 and the closing 0xF7, in MidiSong::Sysex).
struct MidiEvent {
  uint64_t TimeUs;  // from the start of the song
  uint8_t Status;
  uint8_t Data1;
  uint8_t Data2;
  uint32_t SysexOffset;
  uint32_t SysexLength;
};

struct MidiSong {
  std::vector<MidiEvent> Events;  // in time order; events at the same time keep file order
  std::vector<uint8_t> Sysex;
  uint64_t LengthUs = 0;  // the time of the file's last event (end-of-track included)
};

enum class MidiFileStatus {
  Ok,
  NotFound,     // no such file
  Unreadable,   // the file is there but cannot be read
  TooLarge,     // larger than any tune this game plays
  NotMidi,      // no Standard MIDI File header
  Damaged,      // a header, track or event that breaks the format's rules
  Unsupported,  // a valid form this player does not play (format 2)
};

// The largest file ReadMidiFile accepts, and the longest song.
constexpr size_t kMaxMidiFileBytes = 16u << 20;
constexpr uint64_t kMaxMidiSongUs = 24ull * 3600 * 1000000;

// The longest system-exclusive message kept in a song (its bytes between 0xF0
// and 0xF7); a longer one is left out. The synthesizer acts on short messages
// only, the longest a tuning change of 127 keys (514 bytes): a longer one
// would only cost memory, and the audio thread its time when it is sent.
constexpr uint32_t kLongestSysex = 1024;

// Checks `size` bytes at `data` and, when they are a playable Standard MIDI File
// (format 0 or 1), fills `song`. Never reads outside the bytes given. `why`, when
// not null, receives a short reason for anything but Ok.
MidiFileStatus ParseMidiFile(const uint8_t* data, size_t size, MidiSong* song,
                             std::string* why = nullptr);

// Reads the file at `path` (a path to open as it stands) and parses it.
MidiFileStatus ReadMidiFile(const std::string& path, MidiSong* song, std::string* why = nullptr);

}  // namespace host
