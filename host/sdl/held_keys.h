// The keys that were already down when a dialog opened. Only presses that
// begin while the dialog is open act on it: a key held from the game (the fire
// key) neither repeats into the dialog nor acts when it is let go. Pure logic
// on scancodes: no SDL.
#pragma once

#include <vector>

namespace host::sdl {

class HeldKeys {
 public:
  // The scancodes down at the dialog's opening.
  explicit HeldKeys(std::vector<int> down) : held_(std::move(down)) {}

  // A key went down (a first press or a repeat). False when it was held since
  // the opening: the press, and the text it types, are not the dialog's.
  bool TakesPress(int scancode);
  // A key went up. True when it was held since the opening: from now on it is
  // an ordinary key again, and its release only tidies the UI's key state.
  bool WasHeld(int scancode);
  // Text typed: false for the text of a press that TakesPress refused, which
  // comes right after it.
  bool TakesText() const { return !swallowText_; }

 private:
  std::vector<int> held_;
  bool swallowText_ = false;
};

}  // namespace host::sdl
