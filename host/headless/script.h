// The input script of a scripted run: one command per line, `TICK COMMAND
// ARGS`, `#` starting a comment, ticks never going back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/types.h"

namespace host {

// The last tick whose clock (5 ms a tick) still fits the millisecond counter.
constexpr int64_t kLastScriptTick = 858993459;

enum class ScriptAction {
  Post,         // a message posted to the main window
  DialogSet,    // the next modal dialog(s): set a control's text
  DialogCheck,  // ... check a radio button
  DialogClick,  // ... send WM_COMMAND with the control id
  DialogClose,  // ... the close box
  Clock         // the seconds clock reads Seconds from this tick on
};

struct ScriptCommand {
  int64_t Tick = 0;
  int Line = 0;
  ScriptAction Action = ScriptAction::Post;
  UINT Message = 0;  // Post
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  int ControlId = 0;    // dialog actions
  std::string Text;     // DialogSet
  int64_t Seconds = 0;  // Clock
};

// The largest value `clock` accepts: ten digits, as far as the scripts' numbers go.
constexpr int64_t kLastScriptSecond = 9999999999;

struct ScriptError {
  int Line = 0;  // 0: the file itself
  std::string Reason;
};

// Parses a whole script. On the first bad line returns false with *error set.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>* commands, ScriptError* error);

// The longest script file read: hours of scripted play in a few megabytes.
constexpr size_t kLargestScript = size_t(64) << 20;

// Reads and parses the script file at `path`: a regular file of at most
// kLargestScript bytes.
bool LoadScript(const std::string& path, std::vector<ScriptCommand>* commands, ScriptError* error);

// The error as the runner prints it: `script:LINE: reason`.
std::string FormatScriptError(const ScriptError& error);

}  // namespace host
