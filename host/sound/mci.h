// The sequencer behind mciSendCommandA: its result codes, the end of a play as
// the backends report it, and the clock check for plays nobody hears.
#pragma once

#include <cstdint>
#include <string>

#include "host/types.h"

namespace host {

// The sequencer's result codes; mciGetErrorStringA has a text for each.
enum MciError : DWORD {
  MciOk = 0,
  MciInvalidDevice = 257,  // the id names no open device
  MciUnknownCommand = 258,
  MciNoParameters = 259,      // the command needs its parameter record
  MciBadFlags = 260,          // flags the command does not take
  MciMissingParameter = 261,  // the open names no device type or no file
  MciUnknownDeviceType = 262,
  MciNoDevice = 263,  // no synthesizer with a usable sound font
  MciFileNotFound = 264,
  MciFileUnreadable = 265,
  MciFileTooLarge = 266,
  MciNotMidiFile = 267,
  MciDamagedFile = 268,
  MciUnsupportedFile = 269,
  MciTooManyDevices = 270,
};

// The text for a result code, empty when the code has none. A code about a tune
// file names `file` when it is not empty.
std::string MciErrorText(DWORD error, const std::string& file = "");

// The text for a result code as the sequencer reports it now: a code about a
// tune file names the file of the last open that failed with it.
std::string MciErrorMessage(DWORD error);

// Called by a backend that times a play itself, from any thread, as soon as the
// song of play `playId` has sounded its last event. Posts the success
// notification when the play asked for one; a play already stopped is ignored.
void MusicPlayedToEnd(uint64_t playId);

// Ends a play that the backend does not time once the clock has passed the
// song's end. The message queue's poll (host/services/message_queue.h) from the
// sequencer's first command on: it makes it whenever it is polled empty.
void PollSequencer();

// Stops every play and forgets every open device, every song kept and the
// last failure (a new run starts afresh).
void ResetSequencer();

// The sound font to load: $ZORVITES_SOUNDFONT, else the key "SoundFont" of
// section "Sound" of the settings file, else the system's General MIDI font.
// The first of them that is a regular file, not empty and not larger than
// kLargestSoundFont; empty when none is.
std::string SoundFontPath();

// The largest sound font loaded: the largest General MIDI fonts in use are
// under a gigabyte, and the synthesizer holds all of one in memory.
constexpr uint64_t kLargestSoundFont = uint64_t(2) << 30;

}  // namespace host
