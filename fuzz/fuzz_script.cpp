// Scripts of any content: a script that is taken holds only commands the
// runner can carry out (ticks from 1 on that never go back, lines in order,
// values in their ranges), and one that is refused names a line of the file
// with a reason, having read every line before it as it reads them alone.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/headless/script.h"
#include "host/mmsystem.h"
#include "host/window.h"

namespace {

// The lines the reader sees: the last one needs no line break.
int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  if (!text.empty() && text.back() != '\n') ++lines;
  return lines;
}

// The text up to (not including) line `line`.
std::string LinesBefore(const std::string& text, int line) {
  size_t end = 0;
  for (int i = 1; i < line; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

bool KnownMessage(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_COMMAND:
    case MM_JOY1MOVE:
    case MM_JOY2MOVE:
    case MM_JOY1BUTTONDOWN:
    case MM_JOY2BUTTONDOWN:
    case MM_MCINOTIFY:
    case WM_PAINT:
    case WM_CLOSE:
    case WM_ACTIVATE:
      return true;
    default:
      return false;
  }
}

void CheckCommands(const std::vector<host::ScriptCommand>& commands, int lines) {
  long lastTick = 1;
  int lastLine = 0;
  for (const host::ScriptCommand& command : commands) {
    if (command.Tick < lastTick || command.Tick > host::kLastScriptTick) {
      fuzz_support::Fail("a tick out of order or out of range");
    }
    if (command.Line <= lastLine || command.Line > lines) {
      fuzz_support::Fail("a command on a line out of order or past the end");
    }
    switch (command.Action) {
      case host::ScriptAction::Post:
        if (!KnownMessage(command.Message)) fuzz_support::Fail("an unknown message");
        break;
      case host::ScriptAction::DialogSet:
        if (command.Text.find('\n') != std::string::npos) {
          fuzz_support::Fail("a dialog text runs over its line");
        }
        [[fallthrough]];
      case host::ScriptAction::DialogCheck:
      case host::ScriptAction::DialogClick:
        if (command.ControlId < 0 || command.ControlId > 0xFFFF) {
          fuzz_support::Fail("a control id out of range");
        }
        break;
      case host::ScriptAction::DialogClose:
        break;
      case host::ScriptAction::Clock:
        if (command.Seconds < 0 || command.Seconds > host::kLastScriptSecond) {
          fuzz_support::Fail("a clock out of range");
        }
        break;
    }
    lastTick = command.Tick;
    lastLine = command.Line;
  }
}

bool SameCommands(const std::vector<host::ScriptCommand>& a,
                  const std::vector<host::ScriptCommand>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Tick != b[i].Tick || a[i].Line != b[i].Line || a[i].Action != b[i].Action ||
        a[i].Message != b[i].Message || a[i].WParam != b[i].WParam || a[i].LParam != b[i].LParam ||
        a[i].ControlId != b[i].ControlId || a[i].Text != b[i].Text ||
        a[i].Seconds != b[i].Seconds) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int lines = LineCount(text);
  std::vector<host::ScriptCommand> commands;
  host::ScriptError error;
  if (host::ParseScript(text, &commands, &error)) {
    CheckCommands(commands, lines);
    return 0;
  }
  if (error.Line < 1 || error.Line > lines)
    fuzz_support::Fail("an error names no line of the file");
  if (error.Reason.empty()) fuzz_support::Fail("an error without a reason");
  const std::string shown = host::FormatScriptError(error);
  if (shown.find(std::to_string(error.Line)) == std::string::npos ||
      shown.find(error.Reason) == std::string::npos) {
    fuzz_support::Fail("the message leaves out the line or the reason");
  }
  // The lines before the bad one read the same on their own.
  std::vector<host::ScriptCommand> before;
  host::ScriptError unexpected;
  if (!host::ParseScript(LinesBefore(text, error.Line), &before, &unexpected)) {
    fuzz_support::Fail("a line before the one named is refused on its own");
  }
  CheckCommands(before, lines);
  if (!SameCommands(before, commands))
    fuzz_support::Fail("the lines before the error read differently");
  return 0;
}
