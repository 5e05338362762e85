// A name entered with a game controller alone: the letter at the caret is
// cycled through a row of letters with up and down, the caret moves with left
// and right, and one button takes a letter out. Pure logic: no SDL, no ImGui.
#pragma once

#include <string>

namespace host::sdl {

// The letters up and down go through, in order, going round.
extern const char* const kPadLetters;
// The longest name the pad makes; what the keyboard typed may be longer.
constexpr int kPadNameMost = 16;

struct PadName {
  std::string Text;
  int Caret = 0;  // a byte index: on a character, or at the free place after the last

  // Up (+1) or down (-1): the letter at the caret becomes the next or the
  // previous one of the row; at the free place a letter is added, the row's
  // first going up and its last going down. A character not in the row
  // becomes the row's first.
  void Cycle(int step);
  // Left (-1) or right (+1), staying between the first letter and the free
  // place after the last (none after the longest name).
  void Move(int step);
  // Takes out the letter at the caret, or at the free place the last one.
  void Erase();
};

}  // namespace host::sdl
