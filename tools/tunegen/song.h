// A tune as the game ships it: tempo, metre, length in bars and its parts,
// each an instrument on its own channel with a note table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Part {
  std::string name;
  int channel;    // 0-15; 9 is the drum kit
  int program;    // General MIDI program, counted from 0
  int volume;     // controller 7
  int pan;        // controller 10, 64 in the middle
  int reverb;     // controller 91
  int transpose;  // semitones
  std::string score;
};

struct Song {
  std::string file;
  std::string title;
  int tempo;  // quarter notes a minute
  int beats;  // time signature, e.g. 4 / 4
  int beat_unit;
  int key_sharps;  // key signature: flats below zero
  bool minor;
  int bars;
  std::vector<Part> parts;
};

// The tune's file: a tempo track, then one track per part, every track
// ending exactly after `bars` bars so the tune loops on a bar line. False
// with the part and the place at fault when a part's table does not read or
// does not fill exactly that many bars.
bool SongBytes(const Song& song, std::vector<uint8_t>* bytes, std::string* error);

// The three tunes.
Song FifthSymphony();
Song AlienRay();
Song Ending();
