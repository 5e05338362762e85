// The level tune: this game's arrangement of the opening of Beethoven's Fifth
// Symphony in C minor, strings and brass over a pumping bass and a rock kit,
// 32 bars at 168 a minute (about 46 seconds), looping back to the motif.
#include <map>
#include <sstream>
#include <string>

#include "tools/tunegen/score.h"
#include "tools/tunegen/song.h"

namespace {

// The motif: three short notes after an eighth rest, then a long one.
std::string Call(const std::string& repeated, const std::string& held) {
  return " g80 e r " + repeated + " " + repeated + " " + repeated + " h g95 >" + held + " | ";
}

std::string Rests(int bars) { return Repeat("w r | ", bars); }

// Chords of the second half of the tune, one a half bar, "|" between bars.
const char kHarmony[] =
    "Cm Fm | Ddim G | Cm Ab | G G7 | Cm Cm | Ab Cm | Fm Fm | G7 G7 | "   // 5-12
    "Ab G | Cm Fm | Cm Fm | G7 G7 | "                                    // 13-16
    "Cm Cm | Ddim G | Ab Ab | Bb7 Bb7 | "                                // 17-20
    "Eb Eb | Bb7 Eb | Eb Bb | Eb C7 | "                                  // 21-24
    "Fm Fm | C7 Fm | Fm Cm | Bb7 Cm | Ab G | Ab G7 | Ab Fm | G7 G7 | ";  // 25-32

struct Chord {
  const char* Voicing;
  const char* Root;
};

const std::map<std::string, Chord> kChords = {
    {"Cm", {"G3+C4+Eb4", "C2"}},       {"Fm", {"Ab3+C4+F4", "F1"}},   {"Ddim", {"F3+Ab3+D4", "F1"}},
    {"G", {"G3+B3+D4", "G1"}},         {"G7", {"G3+B3+D4+F4", "G1"}}, {"Ab", {"Ab3+C4+Eb4", "Ab1"}},
    {"Bb7", {"Ab3+Bb3+D4+F4", "Bb1"}}, {"Eb", {"G3+Bb3+Eb4", "Eb2"}}, {"Bb", {"F3+Bb3+D4", "Bb1"}},
    {"C7", {"G3+Bb3+C4+E4", "C2"}}};

// The harmony as held chords (pad) or as pumping eighths on the roots (bass).
std::string FromHarmony(bool roots) {
  std::istringstream words(kHarmony);
  std::string out;
  for (std::string word; words >> word;) {
    if (word == "|") {
      out += "| ";
      continue;
    }
    const Chord& chord = kChords.at(word);
    out += roots ? std::string("e >") + chord.Root + " " + Repeat(chord.Root, 3)
                 : std::string("h ") + chord.Voicing + " ";
  }
  return out;
}

// The opening, all in unison: the motif, held; a step lower, held.
const std::string kOpening =
    "v112 g85 e r G4+G5 G4+G5 G4+G5 h g100 >Eb4+Eb5 | w Eb4+Eb5 | "
    "g85 e r F4+F5 F4+F5 F4+F5 h g100 >D4+D5 | w D4+D5 | ";

// The motif passed up and down the strings.
const std::string kImitation = "v96 " + Call("G4", "Ab4") + Call("F4", "G4") + Call("Eb5", "C5") +
                               Call("D5", "B4") + Call("G4", "C5") + Call("C5", "Eb5") +
                               Call("F5", "Ab5") + "q g90 G5 F5 Eb5 D5 | ";

// Climbing to the dominant.
const std::string kClimb = "v92 " + Call("C5", "D5") + "v100 " + Call("Eb5", "F5") + "v108 " +
                           Call("G5", "Ab5") + "w g100 G5 | ";

// The whole band on the motif, turning towards E flat.
const std::string kTutti =
    "v112 " + Call("G5", "Eb5") + Call("F5", "D5") + Call("Eb5", "C5") + Call("D5", "F5");

// The horn call, and the strings' answer.
const std::string kHornCall = Call("Bb4", "Eb5") + "h g95 F5 Bb4 | ";
const std::string kAnswer = "v92 q g90 G5 F5 Eb5 D5 | h Eb5 Bb4 | ";
const std::string kHornCallMinor = Call("C5", "F5") + "h g95 G5 C5 | ";

// Falling sequence back to the dominant the tune starts from.
const std::string kDescent = Call("Ab5", "G5") + Call("F5", "Eb5") + Call("Eb5", "D5") +
                             Call("C5", "B4") + "h g95 C6 Ab5 | w g100 G5 | ";

std::string Strings() {
  return kOpening + kImitation + kClimb + kTutti + Rests(2) + kAnswer + Rests(2) + "v104 " +
         kDescent;
}

std::string Brass() {
  return kOpening + Rests(8) + Rests(3) + "v96 w g100 G4+B4+D5+F5 | " + kTutti + Rests(4) +
         Rests(2) + "v100 " + kDescent;
}

std::string Horn() {
  return Rests(20) + "v105 " + kHornCall + Rests(2) + kHornCallMinor + Rests(6);
}

std::string Pad() { return Rests(4) + "v72 g100 " + FromHarmony(false); }

std::string Bass() {
  return "v104 g80 e r G1 G1 G1 h g100 >Eb1 | w Eb1 | g80 e r F1 F1 F1 h g100 >D1 | w D1 | "
         "v96 g80 " +
         FromHarmony(true);
}

std::string Timpani() {
  const std::string rollC = "s g100 v70 " + Repeat("C2", 8) + "v95 " + Repeat("C2", 8) + "| ";
  const std::string rollG = "s g100 v60 " + Repeat("G1", 8) + "v100 " + Repeat("G1", 8) + "| ";
  return "v105 g80 e r G2 G2 G2 h >C2 | " + rollC + "e r C2 C2 C2 h >G1 | " + rollG + Rests(8) +
         Rests(3) + rollG + "h v110 C2 r | " + Rests(3) + Rests(4) + Rests(7) + rollG;
}

std::string Drums() {
  const std::string beat = "e kick+hat hat snare+hat hat kick+hat kick+hat snare+hat hat | ";
  const std::string crash = "e kick+crash hat snare+hat hat kick+hat kick+hat snare+hat hat | ";
  const std::string half = "e kick+hat hat hat hat snare+hat hat hat hat | ";
  const std::string fill =
      "e kick+hat hat snare+hat hat s snare snare snare snare mtom mtom "
      "ltom ltom | ";
  const std::string roll = "s v60 " + Repeat("snare", 4) + "v75 " + Repeat("snare", 4) + "v90 " +
                           Repeat("snare", 4) + "v110 " + Repeat("snare", 4) + "v96 | ";
  const std::string last =
      "e kick+hat hat snare+hat hat s snare snare htom htom mtom mtom "
      "ltom ltom | ";
  const std::string opening =
      "v100 g50 e r snare snare snare h >kick+crash | h r q r s snare snare snare snare | "
      "e r snare snare snare h >kick+crash | h r s " +
      Repeat("snare", 8) + "| ";
  return opening + "v96 " + crash + Repeat(beat, 6) + fill + crash + Repeat(beat, 2) + roll +
         crash + Repeat(beat, 2) + fill + "e kick+crash hat hat hat snare+hat hat hat hat | " +
         Repeat(half, 2) + fill + crash + Repeat(beat, 6) + last;
}

}  // namespace

Song FifthSymphony() {
  Song song{"FifthSym.Mid", "Fifth Symphony (Zorvites arrangement)", 168, 4, 4, -3, true, 32, {}};
  song.Parts = {
      {"Strings", 0, 48, 112, 44, 40, 0, Strings()},
      {"Brass", 1, 61, 96, 84, 40, -12, Brass()},
      {"Bass", 2, 33, 108, 64, 10, 0, Bass()},
      {"Second strings", 3, 49, 84, 70, 50, 0, Pad()},
      {"Horn", 4, 60, 110, 76, 50, 0, Horn()},
      {"Timpani", 5, 47, 104, 40, 40, 0, Timpani()},
      {"Drums", 9, 0, 100, 64, 30, 0, Drums()},
  };
  return song;
}
