// What the Controls help (Help > Controls..., F1) says: every key, button and
// pad control of the window, grouped, and how the cannon moves.
#pragma once

#include <vector>

namespace host {

// One line of the help: the control, and what it does.
struct ControlLine {
  const char* Control;
  const char* Action;
};

// A group of lines under a heading ("Keyboard", "Game controller").
struct ControlGroup {
  const char* Heading;
  std::vector<ControlLine> Lines;
};

const std::vector<ControlGroup>& ControlGroups();

// The paragraph under the groups: the cannon's own way of moving.
const char* CannonNote();

}  // namespace host
