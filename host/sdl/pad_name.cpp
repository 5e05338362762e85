// Cycling, moving over and taking out the letters of a name entered by pad.
// The name may hold what the keyboard typed before: a character of several
// bytes (UTF-8) is stepped over, replaced and taken out whole.
#include "host/sdl/pad_name.h"

#include <algorithm>
#include <cstring>

namespace host::sdl {

const char* const kPadLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-";

namespace {

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of the character that starts at `at`.
size_t CharLength(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && Continues(text[end])) ++end;
  return end - at;
}

// How many characters `text` holds.
int Characters(const std::string& text) {
  return int(std::count_if(text.begin(), text.end(), [](char c) { return !Continues(c); }));
}

}  // namespace

void PadName::Cycle(int step) {
  const int count = int(std::strlen(kPadLetters));
  Caret = std::clamp(Caret, 0, int(Text.size()));
  while (Caret > 0 && Caret < int(Text.size()) && Continues(Text[size_t(Caret)])) --Caret;
  if (Caret == int(Text.size())) {
    if (Characters(Text) >= kPadNameMost) return;
    Text += kPadLetters[step > 0 ? 0 : count - 1];
    return;
  }
  size_t length = CharLength(Text, size_t(Caret));
  const char* at = length == 1 ? std::strchr(kPadLetters, Text[size_t(Caret)]) : nullptr;
  char next = kPadLetters[0];
  if (at) next = kPadLetters[((int(at - kPadLetters) + step) % count + count) % count];
  Text.replace(size_t(Caret), length, 1, next);
}

void PadName::Move(int step) {
  Caret = std::clamp(Caret, 0, int(Text.size()));
  if (step > 0 && Caret < int(Text.size())) {
    bool longest = Characters(Text) >= kPadNameMost;
    size_t next = size_t(Caret) + CharLength(Text, size_t(Caret));
    if (!(longest && next == Text.size())) Caret = int(next);
  } else if (step < 0 && Caret > 0) {
    --Caret;
    while (Caret > 0 && Continues(Text[size_t(Caret)])) --Caret;
  }
}

void PadName::Erase() {
  Caret = std::clamp(Caret, 0, int(Text.size()));
  if (Text.empty()) return;
  if (Caret == int(Text.size())) {
    --Caret;
    while (Caret > 0 && Continues(Text[size_t(Caret)])) --Caret;
  }
  Text.erase(size_t(Caret), CharLength(Text, size_t(Caret)));
}

}  // namespace host::sdl
