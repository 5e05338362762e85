// The invasion tune: an original piece in D minor, a pulsing low synth under
// diminished pads, a slow chromatic saw lead and a heavy half-time kit;
// 24 bars at 116 a minute (about 50 seconds), looping on the pulse.
#include <map>
#include <sstream>
#include <string>

#include "tools/tunegen/score.h"
#include "tools/tunegen/song.h"

namespace {

struct Chord {
  const char* Low;       // the pulse's root
  const char* High;      // the pulse's octave above
  const char* Pad;       // the held chord
  const char* Stab;      // the brass hit
  const char* Arpeggio;  // eight sixteenths, up and down
};

const std::map<std::string, Chord> kChords = {
    {"Dm", {"D1", "D2", "D3+F3+A3", "D3+A3+D4", "D5 F5 A5 D6 A5 F5 D5 A4"}},
    {"Eb", {"Eb1", "Eb2", "Eb3+G3+Bb3", "Eb3+Bb3+Eb4", "Eb5 G5 Bb5 Eb6 Bb5 G5 Eb5 Bb4"}},
    {"Ab", {"Ab1", "Ab2", "Eb3+Ab3+C4", "Ab2+Eb3+Ab3", "Ab4 C5 Eb5 Ab5 Eb5 C5 Ab4 Eb4"}},
    {"Bb", {"Bb1", "Bb2", "D3+F3+Bb3", "Bb2+F3+Bb3", "Bb4 D5 F5 Bb5 F5 D5 Bb4 F4"}},
    {"A", {"A1", "A2", "C#3+E3+A3", "A2+E3+A3", "A4 C#5 E5 A5 E5 C#5 A4 E4"}},
    {"Ddim7", {"D1", "D2", "D3+F3+Ab3+B3", "D3+Ab3+D4", "D5 F5 Ab5 B5 D6 B5 Ab5 F5"}},
};

// One chord a bar.
const char kIntro[] = "Dm Dm Eb Dm";
const char kCycle[] = "Dm Eb Dm Ab Bb A Dm Ddim7";
const char kBreak[] = "Ddim7 Ddim7 Eb Ddim7";

std::string Rests(int bars) { return Repeat("w r | ", bars); }

// Each chord of `progression` written out by `bar`, a bar apiece.
template <typename Writer>
std::string EachBar(const char* progression, Writer bar) {
  std::istringstream words(progression);
  std::string out;
  for (std::string word; words >> word;) out += bar(kChords.at(word)) + "| ";
  return out;
}

std::string PulseBar(const Chord& chord) {
  const std::string l = std::string(chord.Low) + " ";
  const std::string h = std::string(chord.High) + " ";
  return "s >" + l + l + h + l + ">" + l + l + h + l + ">" + l + l + h + l + l + h + l + h;
}

std::string PadBar(const Chord& chord) { return std::string("w ") + chord.Pad + " "; }

std::string StabBar(const Chord& chord) {
  return std::string("e >") + chord.Stab + " r r " + chord.Stab + " h r ";
}

std::string ArpBar(const Chord& chord) {
  return std::string("s ") + chord.Arpeggio + " " + chord.Arpeggio + " ";
}

std::string Bass() {
  return "v112 g70 " + EachBar(kIntro, PulseBar) + EachBar(kCycle, PulseBar) +
         EachBar(kBreak, PulseBar) + EachBar(kCycle, PulseBar);
}

std::string Pad() {
  return Rests(2) + "v84 g100 " + EachBar("Eb Dm", PadBar) + "v96 " + EachBar(kCycle, PadBar) +
         EachBar(kBreak, PadBar) + EachBar(kCycle, PadBar);
}

// The theme: long notes creeping by semitones, a tritone at each turn.
const char kTheme[] =
    "h. D5 q F5 | h Eb5 G5 | h. D5 q A4 | w Ab4 | "
    "h Bb4 q D5 F5 | h. E5 q C#5 | q D5 A5 G5 F5 | h Ab5 B4 | ";

std::string Lead() { return Rests(4) + "v110 g95 " + kTheme + Rests(4) + "v120 " + kTheme; }

std::string Stabs() { return Rests(16) + "v110 g60 " + EachBar(kCycle, StabBar); }

std::string Choir() {
  return Rests(12) + "v90 g100 " + EachBar(kBreak, PadBar) + "v100 " + EachBar(kCycle, PadBar);
}

std::string Bleeps() { return Rests(12) + "v84 g50 " + EachBar(kBreak, ArpBar) + Rests(8); }

std::string Drums() {
  const std::string heart = "e >kick kick q r e >kick kick q r | ";
  const std::string heavy = "e kick+hat hat hat kick+hat snare+hat hat kick hat | ";
  const std::string crash = "e kick+crash hat hat kick+hat snare+hat hat kick hat | ";
  const std::string fill =
      "e kick+hat hat hat kick+hat s snare snare htom htom mtom mtom ltom "
      "ltom | ";
  const std::string toms = "e >floor r ltom r >floor ltom r ltom | ";
  return "v115 g50 " + Repeat(heart, 3) + fill + crash + Repeat(heavy, 6) + fill + Repeat(toms, 3) +
         fill + crash + Repeat(heavy, 6) + fill;
}

}  // namespace

Song AlienRay() {
  Song song{"AlienRay.Mid", "Alien Ray", 116, 4, 4, -1, true, 24, {}};
  song.Parts = {
      {"Pulse", 0, 39, 127, 64, 20, 0, Bass()},  {"Pad", 1, 95, 110, 40, 70, 0, Pad()},
      {"Lead", 2, 81, 110, 84, 60, 0, Lead()},   {"Stabs", 3, 62, 110, 64, 40, -12, Stabs()},
      {"Choir", 4, 52, 110, 30, 80, 0, Choir()}, {"Bleeps", 5, 80, 90, 96, 70, 0, Bleeps()},
      {"Drums", 9, 0, 120, 64, 40, 0, Drums()},
  };
  return song;
}
