// Note tables: the small text notation the tunes are written in, read into
// notes on a MIDI track.
//
//   w h q e s t   set the length of the notes that follow (whole down to 32nd);
//                 "." after one makes it dotted, "3" a triplet, "+" adds lengths (w+h)
//   C4 Eb3 F#5    a pitch, C4 being middle C (60); "b" flattens, "#" sharpens
//   kick snare    drum names for channel 10 (see DrumKey in score.cpp)
//   G3+Bb3+D4     pitches joined by "+" sound together
//   >G4           an accent: the note is played harder
//   r             a rest of the current length
//   v90  g80      velocity (1-127); gate, the percent of its length a note sounds
//   |             a bar line: reading fails unless it falls on one
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/tunegen/midi_file.h"

struct Voice {
  int Channel = 0;
  int Transpose = 0;  // semitones added to every pitch (not to drum names)
  int BarTicks = 4 * kTicksPerQuarter;
};

// Plays `text` on `track` from tick 0 and gives the tick where it ends in *end;
// false with the bar and the token at fault in *error.
bool PlayScore(std::string_view text, const Voice& voice, MidiTrack* track, uint32_t* end,
               std::string* error);

// `text` written `times` times, separated by spaces.
std::string Repeat(std::string_view text, int times);
