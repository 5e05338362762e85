// The ending tune: an original lament in A minor for piano over strings and
// a cello line, settling on the home chord; 16 bars at 66 a minute (about
// 58 seconds), looping from the held A minor back to its first phrase.
#include <map>
#include <sstream>
#include <string>

#include "tools/tunegen/score.h"
#include "tools/tunegen/song.h"

namespace {

struct Chord {
  const char* Bass;      // the cello's whole note
  const char* Pad;       // the strings' held chord
  const char* Arpeggio;  // the piano's left hand, eight eighths
};

const std::map<std::string, Chord> kChords = {
    {"Am", {"A2", "E3+A3+C4", "A2 E3 A3 C4 E4 C4 A3 E3"}},
    {"F", {"F2", "F3+A3+C4", "F2 C3 F3 A3 C4 A3 F3 C3"}},
    {"C", {"C3", "E3+G3+C4", "C3 G3 C4 E4 G4 E4 C4 G3"}},
    {"G", {"G2", "D3+G3+B3", "G2 D3 G3 B3 D4 B3 G3 D3"}},
    {"Dm", {"D3", "D3+F3+A3", "D2 A2 D3 F3 A3 F3 D3 A2"}},
    {"E", {"E2", "E3+G#3+B3", "E2 B2 E3 G#3 B3 G#3 E3 B2"}},
    {"E7", {"E2", "D3+G#3+B3", "E2 B2 D3 G#3 B3 G#3 D3 B2"}},
    {"Em", {"E2", "E3+G3+B3", "E2 B2 E3 G3 B3 G3 E3 B2"}},
};

// One chord a bar: a question, its answer, a rise and the fall home.
const char kHarmony[] =
    "Am F C G "
    "Am Dm E Am "
    "F G Em Am "
    "Dm E7 Am Am";

template <typename Writer>
std::string EachBar(const char* progression, Writer bar) {
  std::istringstream words(progression);
  std::string out;
  for (std::string word; words >> word;) out += bar(kChords.at(word)) + "| ";
  return out;
}

const char kMelody[] =
    "q. E5 e D5 h C5 | q. A4 e B4 h C5 | q. G5 e F5 h E5 | h. D5 q r | "
    "q. C5 e B4 h A4 | q. D5 e E5 h F5 | h E5 G#4 | w A4 | "
    "q. C6 e B5 h A5 | q. B5 e A5 h G5 | h. E5 q G5 | q. A5 e G5 h C5 | "
    "q. F5 e E5 q D5 F5 | h E5 q D5 B4 | q. C5 e B4 h A4 | w g100 A3+C4+E4+A4 | ";

std::string LeftHand() {
  return "v84 g100 " +
         EachBar(kHarmony, [](const Chord& c) { return std::string("e ") + c.Arpeggio + " "; });
}

std::string Strings() {
  return "v80 g100 " +
         EachBar(kHarmony, [](const Chord& c) { return std::string("w ") + c.Pad + " "; });
}

std::string Cello() {
  return "v98 g100 " +
         EachBar(kHarmony, [](const Chord& c) { return std::string("w ") + c.Bass + " "; });
}

}  // namespace

Song Ending() {
  Song song{"Ending.Mid", "Ending", 66, 4, 4, 0, true, 16, {}};
  song.Parts = {
      {"Piano", 0, 0, 127, 60, 60, 0, std::string("v112 g95 ") + kMelody},
      {"Piano left hand", 3, 0, 127, 60, 60, 0, LeftHand()},
      {"Strings", 1, 49, 100, 80, 80, 0, Strings()},
      {"Cello", 2, 42, 110, 44, 70, 0, Cello()},
  };
  return song;
}
