// Readers for the tests of the game's audio files: a Standard MIDI File
// summed up event by event, and a PCM WAV file's format and samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio_readers {

struct MidiSummary {
  int Format = 0;
  int Tracks = 0;
  int Division = 0;        // ticks per quarter note
  int BarTicks = 0;        // from the first time signature (4/4 when none)
  uint32_t EndTick = 0;    // the latest End of Track
  uint32_t LastSound = 0;  // the latest note-off
  double Seconds = 0;      // EndTick through the tempo map
  int Notes = 0;
  int Unmatched = 0;         // note-offs without a note-on, and notes never ended
  int UnvoicedChannels = 0;  // melodic channels playing before any program change
};

// False with the reason in *error when the bytes are not a well-formed file.
bool ReadMidi(const std::vector<uint8_t>& bytes, MidiSummary* out, std::string* error);

struct WavSummary {
  int Format = 0;  // 1 for PCM
  int Channels = 0;
  int Rate = 0;
  int Bits = 0;
  std::vector<int16_t> Samples;
};

// Reads the "fmt " and "data" chunks of a RIFF WAVE file; false with the
// reason in *error when they are missing or do not fit the file.
bool ReadWav(const std::vector<uint8_t>& bytes, WavSummary* out, std::string* error);

std::vector<uint8_t> ReadWholeFile(const std::string& path);

}  // namespace audio_readers
