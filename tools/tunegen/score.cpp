// Reading the note-table notation described in score.h.
#include "tools/tunegen/score.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct DrumName {
  const char* Name;
  int Key;
};

// General MIDI percussion keys the tunes use.
constexpr DrumName kDrums[] = {
    {"kick", 36},  {"rim", 37},    {"snare", 38}, {"clap", 39},  {"hat", 42},   {"phat", 44},
    {"ohat", 46},  {"ltom", 45},   {"mtom", 47},  {"htom", 50},  {"crash", 49}, {"ride", 51},
    {"china", 52}, {"splash", 55}, {"tamb", 54},  {"floor", 41}, {"kick2", 35}, {"cowbell", 56}};

std::optional<int> DrumKey(std::string_view name) {
  for (const DrumName& drum : kDrums) {
    if (name == drum.Name) return drum.Key;
  }
  return std::nullopt;
}

// Empty parts are kept, so "C4+" gives "C4" and "", and the empty one makes Length or Key refuse
// the token. The loop runs one step past the text to close the last part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The tokens are views into `text`, which must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::strchr(" \t\n", text[i]) != nullptr) ++i;
    size_t start = i;
    while (i < text.size() && std::strchr(" \t\n", text[i]) == nullptr) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// One length word such as "q", "e." or "s3"; nullopt when it is not one.
std::optional<uint32_t> SimpleLength(std::string_view word) {
  static const char kLetters[] = "whqest";
  const char* letter = word.empty() ? nullptr : std::strchr(kLetters, word[0]);
  // strchr also finds the terminator of kLetters, so a zero character in the word has to be turned
  // away here.
  if (letter == nullptr || *letter == '\0') return std::nullopt;
  // Each letter halves the one before it: "w" is 1920 ticks, "q" is 1920 >> 2 = 480 and "t" is
  // 1920 >> 5 = 60.
  uint32_t ticks = 4 * kTicksPerQuarter >> (letter - kLetters);
  for (char mark : word.substr(1)) {
    if (mark == '.') {
      // Marks apply from left to right to the length so far: "q." is 480 + 240 = 720.
      ticks += ticks / 2;
    } else if (mark == '3') {
      ticks = ticks * 2 / 3;
    } else {
      return std::nullopt;
    }
  }
  return ticks;
}

// One word that is no length fails the whole token, which lets Apply go on to read "G3+Bb3" as a
// chord. "w+h" gives 1920 + 960 = 2880.
std::optional<uint32_t> Length(std::string_view token) {
  uint32_t total = 0;
  for (std::string_view word : Split(token, '+')) {
    std::optional<uint32_t> ticks = SimpleLength(word);
    if (!ticks) return std::nullopt;
    total += *ticks;
  }
  return total;
}

// "Eb3" and the like, shifted by `transpose`; drum names as they stand.
std::optional<int> Key(std::string_view word, int transpose) {
  if (std::optional<int> drum = DrumKey(word)) return drum;
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') return std::nullopt;
  int key = kSteps[word[0] - 'A'];
  size_t i = 1;
  if (word[i] == '#' || word[i] == 'b') key += word[i++] == '#' ? 1 : -1;
  std::string_view octave = word.substr(i);
  bool negative = !octave.empty() && octave[0] == '-';
  if (negative) octave.remove_prefix(1);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') return std::nullopt;
  // Octave -1 starts at key 0, hence the + 1. "Eb3" is 4 - 1 = 3 within its octave, and 3 + 12 * 4
  // = 51 before transposing.
  key += 12 * ((negative ? -(octave[0] - '0') : octave[0] - '0') + 1) + transpose;
  // A pitch moved out of range is an error here; Note would clamp it to a different pitch.
  if (key < 0 || key > 127) return std::nullopt;
  return key;
}

std::optional<int> Number(std::string_view digits, int low, int high) {
  // Three digits at most keep the value below 1000, so it can't overflow.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int value = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

class Reader {
 public:
  Reader(const Voice& voice, MidiTrack* track) : voice_(voice), track_(track) {}

  // Applies one token; false with the reason in *error.
  bool Apply(std::string_view token, std::string* error) {
    if (token == "|") return BarLine(error);
    if (token == "r") {
      now_ += length_;
      return true;
    }
    // Drum names that start with a length letter, such as "snare" or "hat", get past this test
    // because their second letter is neither "." nor "3".
    if (std::optional<uint32_t> length = Length(token)) {
      length_ = *length;
      return true;
    }
    // Tokens yields no empty token, so token[0] exists. No name in kDrums starts with "v" or "g";
    // one that did would be taken for a setting.
    if (token[0] == 'v' || token[0] == 'g') return Setting(token, error);
    return Chord(token, error);
  }

  uint32_t Now() const { return now_; }
  int Bar() const { return static_cast<int>(now_ / voice_.BarTicks) + 1; }

 private:
  bool BarLine(std::string* error) {
    if (now_ % voice_.BarTicks == 0) return true;
    *error = "bar line " + std::to_string(now_ % voice_.BarTicks) + " ticks into a bar";
    return false;
  }

  bool Setting(std::string_view token, std::string* error) {
    bool velocity = token[0] == 'v';
    std::optional<int> value = Number(token.substr(1), 1, velocity ? 127 : 100);
    if (!value) {
      *error = velocity ? "velocity is not 1-127" : "gate is not 1-100 percent";
      return false;
    }
    (velocity ? velocity_ : gate_) = *value;
    return true;
  }

  bool Chord(std::string_view token, std::string* error) {
    int velocity = velocity_;
    if (token[0] == '>') {
      velocity += 18;
      token.remove_prefix(1);
    }
    uint32_t sounding = std::max<uint32_t>(1, length_ * gate_ / 100);
    for (std::string_view word : Split(token, '+')) {
      std::optional<int> key = Key(word, voice_.Transpose);
      if (!key) {
        *error = "not a length, pitch or drum";
        return false;
      }
      track_->Note(now_, sounding, voice_.Channel, *key, velocity);
    }
    now_ += length_;
    return true;
  }

  Voice voice_;
  MidiTrack* track_;
  uint32_t now_ = 0;
  uint32_t length_ = kTicksPerQuarter;
  int velocity_ = 90;
  int gate_ = 90;
};

}  // namespace

bool PlayScore(std::string_view text, const Voice& voice, MidiTrack* track, uint32_t* end,
               std::string* error) {
  Reader reader(voice, track);
  for (std::string_view token : Tokens(text)) {
    // The bar named is the one the reader stands in: with bars of 1920 ticks, a bar line met at
    // 2040 is reported in bar 2. *end is set only on success.
    if (!reader.Apply(token, error)) {
      *error = "bar " + std::to_string(reader.Bar()) + ", '" + std::string(token) + "': " + *error;
      return false;
    }
  }
  *end = reader.Now();
  return true;
}

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += text;
    // The space keeps the last token of one copy apart from the first of the next.
    out += ' ';
  }
  return out;
}
