// A tune as the game ships it: tempo, metre, length in bars and its parts,
// each an instrument on its own channel with a note table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Part {
  std::string Name;
  int Channel;    // 0-15; 9 is the drum kit
  int Program;    // General MIDI program, counted from 0
  int Volume;     // controller 7
  int Pan;        // controller 10, 64 in the middle
  int Reverb;     // controller 91
  int Transpose;  // semitones
  std::string Score;
};

struct Song {
  std::string File;
  std::string Title;
  int Tempo;  // quarter notes a minute
  int Beats;  // time signature, e.g. 4 / 4
  int BeatUnit;
  int KeySharps;  // key signature: flats below zero
  bool Minor;
  int Bars;
  std::vector<Part> Parts;
};

// The tune's file: a tempo track, then one track per part, every track
// ending exactly after `Bars` bars so the tune loops on a bar line. False
// with the part and the place at fault when a part's table does not read or
// does not fill exactly that many bars.
bool SongBytes(const Song& song, std::vector<uint8_t>* bytes, std::string* error);

// The three tunes.
Song FifthSymphony();
Song AlienRay();
Song Ending();
