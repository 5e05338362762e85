// Reading the input script of a scripted run into commands, with a clear
// reason for the first line that cannot be read.
#include "host/headless/script.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "formats/whole_number.h"
#include "host/mmsystem.h"
#include "host/platform/data_file.h"
#include "host/window.h"

namespace host {
namespace {

// Reads the fields of one line. A `#` ends the line, except inside the text
// of `dialog set`, which runs to the end of the line.
class Fields {
 public:
  explicit Fields(const std::string& line) : line_(line) {}

  // A `#` ends a field even in mid-word: `10#x` gives `10`, and the next call returns false
  // because the position stays on the `#`. On false, *field is left as it was.
  bool Next(std::string* field) {
    SkipBlanks();
    if (pos_ >= line_.size() || line_[pos_] == '#') return false;
    size_t start = pos_;
    while (pos_ < line_.size() && !IsBlank(line_[pos_]) && line_[pos_] != '#') ++pos_;
    *field = line_.substr(start, pos_ - start);
    return true;
  }
  // Drops the blanks in front but keeps any `#` and trailing blanks as text. The result may be
  // empty, and afterwards Next finds nothing more.
  std::string Rest() {
    SkipBlanks();
    std::string rest = line_.substr(pos_);
    pos_ = line_.size();
    return rest;
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  void SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  }

  // A reference, not a copy: the line must outlive this object.
  const std::string& line_;
  size_t pos_ = 0;
};

// A number of the script: one to ten decimal digits and nothing else, at most `high`.
bool Number(const std::string& text, int64_t high, int64_t* value) {
  if (text.empty() || text.size() > 10) return false;
  if (text.find_first_not_of("0123456789") != std::string::npos) return false;
  std::optional<int64_t> parsed = ParseWholeNumber(text, 0, high);
  if (!parsed) return false;
  *value = *parsed;
  return true;
}

struct KeyName {
  const char* Name;
  UINT Code;
};

// These names match in any letter case; other keys are given by their decimal code.
const KeyName kKeys[] = {{"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"UP", VK_UP},
                         {"DOWN", VK_DOWN}, {"SPACE", VK_SPACE}, {"CONTROL", VK_CONTROL}};

// Text from the script in quotes, every control byte (NUL among them) shown as
// \xNN, so that a message about it is whole and shows what the line holds.
std::string Quoted(const std::string& text) {
  std::string shown = "'";
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    } else {
      shown += char(c);
    }
  }
  return shown + "'";
}

// Parses the arguments of one command; each returns an empty string or the reason.
class LineParser {
 public:
  LineParser(Fields& fields, ScriptCommand& command) : fields_(fields), command_(command) {}

  std::string Parse(const std::string& name) {
    if (name == "key") return Key(WM_KEYDOWN, 1);
    if (name == "keyup") return Key(WM_KEYUP, static_cast<LPARAM>(0xC0000001u));
    if (name == "menu") return Value(name, 0xFFFF, &command_.WParam, WM_COMMAND);
    if (name == "joymove") return JoyMove();
    if (name == "joybutton") return JoyButton();
    if (name == "mcinotify") return Value(name, 0xFFFF, &command_.WParam, MM_MCINOTIFY);
    if (name == "paint") return Plain(WM_PAINT);
    if (name == "close") return Plain(WM_CLOSE);
    if (name == "activate") return Activate();
    if (name == "dialog") return Dialog();
    if (name == "clock") return Clock();
    return "unknown command " + Quoted(name);
  }

 private:
  std::string Argument(const std::string& command, std::string* field) {
    return fields_.Next(field) ? "" : "missing argument to " + Quoted(command);
  }
  std::string End(const std::string& command) {
    std::string extra;
    return fields_.Next(&extra) ? "unexpected " + Quoted(extra) + " after " + Quoted(command) : "";
  }
  std::string ReadNumber(const std::string& command, int64_t high, int64_t* value) {
    std::string field;
    std::string error = Argument(command, &field);
    if (!error.empty()) return error;
    return Number(field, high, value) ? "" : "bad number " + Quoted(field);
  }

  std::string Plain(UINT message) {
    command_.Message = message;
    return End(message == WM_PAINT ? "paint" : "close");
  }
  std::string Value(const std::string& command, int64_t high, WPARAM* target, UINT message) {
    int64_t value = 0;
    std::string error = ReadNumber(command, high, &value);
    if (!error.empty()) return error;
    *target = static_cast<WPARAM>(value);
    command_.Message = message;
    return End(command);
  }
  std::string Key(UINT message, LPARAM lParam) {
    const std::string command = message == WM_KEYDOWN ? "key" : "keyup";
    std::string field;
    std::string error = Argument(command, &field);
    if (!error.empty()) return error;
    int64_t code = -1;
    for (const KeyName& key : kKeys) {
      if (strcasecmp(field.c_str(), key.Name) == 0) code = key.Code;
    }
    if (code < 0 && !Number(field, 255, &code)) {
      bool decimal = field.find_first_not_of("0123456789") == std::string::npos;
      return decimal ? "bad number " + Quoted(field) : "unknown key " + Quoted(field);
    }
    command_.Message = message;
    command_.WParam = static_cast<WPARAM>(code);
    command_.LParam = lParam;
    return End(command);
  }
  std::string Stick(const std::string& command, int64_t* stick) {
    std::string error = ReadNumber(command, 2, stick);
    if (!error.empty()) return error;
    return *stick >= 1 ? "" : "bad number '0'";
  }
  std::string JoyMove() {
    int64_t stick = 0, x = 0;
    std::string error = Stick("joymove", &stick);
    if (error.empty()) error = ReadNumber("joymove", 0xFFFF, &x);
    if (!error.empty()) return error;
    command_.Message = stick == 1 ? MM_JOY1MOVE : MM_JOY2MOVE;
    command_.LParam = static_cast<LPARAM>(x);
    return End("joymove");
  }
  std::string JoyButton() {
    int64_t stick = 0;
    std::string error = Stick("joybutton", &stick);
    if (!error.empty()) return error;
    command_.Message = stick == 1 ? MM_JOY1BUTTONDOWN : MM_JOY2BUTTONDOWN;
    command_.WParam = 0x0101;  // button 1 is down and has just changed
    return End("joybutton");
  }
  std::string Activate() {
    int64_t state = 0;
    std::string error = ReadNumber("activate", 1, &state);
    if (!error.empty()) return error;
    command_.Message = WM_ACTIVATE;
    command_.WParam = state ? WA_ACTIVE : WA_INACTIVE;
    return End("activate");
  }
  std::string Clock() {
    int64_t seconds = 0;
    std::string error = ReadNumber("clock", kLastScriptSecond, &seconds);
    if (!error.empty()) return error;
    command_.Action = ScriptAction::Clock;
    command_.Seconds = seconds;
    return End("clock");
  }
  std::string DialogId(const std::string& command) {
    int64_t id = 0;
    std::string error = ReadNumber(command, 0xFFFF, &id);
    command_.ControlId = static_cast<int>(id);
    return error;
  }
  std::string Dialog() {
    std::string action;
    if (!fields_.Next(&action)) return "missing argument to 'dialog'";
    const std::string command = "dialog " + action;
    std::string error;
    if (action == "set") {
      command_.Action = ScriptAction::DialogSet;
      error = DialogId(command);
      if (error.empty()) command_.Text = fields_.Rest();
      return error;
    }
    if (action == "check") {
      command_.Action = ScriptAction::DialogCheck;
      error = DialogId(command);
    } else if (action == "click") {
      command_.Action = ScriptAction::DialogClick;
      error = DialogId(command);
    } else if (action == "close") {
      command_.Action = ScriptAction::DialogClose;
    } else {
      return "unknown dialog action " + Quoted(action);
    }
    return error.empty() ? End(command) : error;
  }

  Fields& fields_;
  ScriptCommand& command_;
};

// Parses one line; a line with nothing but blanks or a comment gives no command.
std::string ParseLine(const std::string& line, int64_t lastTick, ScriptCommand* command,
                      bool* empty) {
  Fields fields(line);
  std::string tickText;
  *empty = !fields.Next(&tickText);
  if (*empty) return "";
  int64_t tick = 0;
  if (!Number(tickText, kLastScriptTick, &tick)) return "bad number " + Quoted(tickText);
  if (tick < 1) return "ticks start at 1, not " + tickText;
  if (tick < lastTick) {
    return "tick " + std::to_string(tick) + " goes back before tick " + std::to_string(lastTick);
  }
  command->Tick = tick;
  std::string name;
  if (!fields.Next(&name)) return "missing command after tick " + tickText;
  return LineParser(fields, *command).Parse(name);
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptCommand>* commands,
                 ScriptError* error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  int64_t lastTick = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptCommand command;
    command.Line = number;
    bool empty = false;
    std::string reason = ParseLine(line, lastTick, &command, &empty);
    if (!reason.empty()) {
      *error = ScriptError{number, reason};
      return false;
    }
    if (empty) continue;
    lastTick = command.Tick;
    commands->push_back(command);
  }
  return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptCommand>* commands, ScriptError* error) {
  std::string text;
  DataFileStatus read = ReadDataFile(path, kLargestScript, &text);
  if (!read.Ok()) {
    *error =
        ScriptError{0, "cannot read " + Quoted(path) + ": " + DataFileReason(read, kLargestScript)};
    return false;
  }
  return ParseScript(text, commands, error);
}

std::string FormatScriptError(const ScriptError& error) {
  return "script:" + std::to_string(error.Line) + ": " + error.Reason;
}

}  // namespace host
