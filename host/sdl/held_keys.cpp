// Keys held since a dialog opened: refused until they are let go.
#include "host/sdl/held_keys.h"

#include <algorithm>

namespace host::sdl {

bool HeldKeys::TakesPress(int scancode) {
  bool held = std::find(held_.begin(), held_.end(), scancode) != held_.end();
  swallowText_ = held;
  return !held;
}

bool HeldKeys::WasHeld(int scancode) {
  swallowText_ = false;
  auto found = std::find(held_.begin(), held_.end(), scancode);
  if (found == held_.end()) return false;
  held_.erase(found);
  return true;
}

}  // namespace host::sdl
