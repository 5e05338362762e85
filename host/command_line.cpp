// The program's command line: the real window by default, the scripted runner
// with --headless, and the folders and outputs of a run. Each option is one row
// of kOptions, which both the parser and the usage text read.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/headless/script.h"
#include "host/host.h"
#include "host/whole_number.h"

namespace {

// How an option's value is read.
enum class Kind {
  Flag,     // no value
  Text,     // any text but the empty one
  Choice,   // one of the words of Arg, separated by '|'
  Number,   // a whole number from Low to High
  Seconds,  // a number above 0
  Help,     // shows the usage text and ends the program
  Version,  // shows the version and ends the program
};

// Where an option is listed, and whether a run without --headless refuses it.
enum class Group { Any, Scripted, HeadlessOnly };

// An option's value as read.
struct Value {
  std::string Text;
  int64_t Number = 0;
  double Seconds = 0;
};

struct Option {
  const char* Name;
  Kind Type;
  const char* Arg;  // the value's name in the usage text (null for none)
  int64_t Low;      // a number's range
  int64_t High;
  Group Where;
  const char* Help;  // the usage text, lines separated by '\n'
  void (*Store)(HostOptions* options, const Value& value);
};

using host::ViewFilter;
using host::ViewFit;
using O = HostOptions;
using V = Value;

const Option kOptions[] = {
    {"--data-dir", Kind::Text, "DIR", 0, 0, Group::Any, "read the game's data from DIR",
     [](O* o, const V& v) { o->DataDir = v.Text; }},
    {"--config-dir", Kind::Text, "DIR", 0, 0, Group::Any,
     "keep the settings file Zorvites.ini in DIR", [](O* o, const V& v) { o->ConfigDir = v.Text; }},
    {"--scale", Kind::Number, "N", 0, 16, Group::Any,
     "window size as N times 500 x 500 (0: fit the screen)",
     [](O* o, const V& v) { o->Scale = static_cast<int>(v.Number); }},
    {"--fullscreen", Kind::Flag, nullptr, 0, 0, Group::Any,
     "start in full screen (Alt+Enter or F11 switch it)",
     [](O* o, const V&) { o->Fullscreen = true; }},
    {"--windowed", Kind::Flag, nullptr, 0, 0, Group::Any, "start in a window",
     [](O* o, const V&) { o->Fullscreen = false; }},
    {"--fit", Kind::Choice, "aspect|stretch", 0, 0, Group::Any,
     "keep the picture square, or stretch it over the window",
     [](O* o, const V& v) { o->Fit = v.Text == "stretch" ? ViewFit::Stretch : ViewFit::Aspect; }},
    {"--integer-scale", Kind::Flag, nullptr, 0, 0, Group::Any,
     "show the picture only at whole-number scales",
     [](O* o, const V&) { o->IntegerScale = true; }},
    {"--no-integer-scale", Kind::Flag, nullptr, 0, 0, Group::Any, "let the picture take any size",
     [](O* o, const V&) { o->IntegerScale = false; }},
    {"--filter", Kind::Choice, "sharp|nearest", 0, 0, Group::Any,
     "between whole scales: enlarge by the whole number and\n"
     "smooth the rest (sharp), or plain nearest pixels",
     [](O* o, const V& v) {
       o->Filter = v.Text == "nearest" ? ViewFilter::Nearest : ViewFilter::Sharp;
     }},
    {"--no-midi", Kind::Flag, nullptr, 0, 0, Group::Any, "play no music",
     [](O* o, const V&) { o->NoMidi = true; }},
    {"--speed", Kind::Number, "N", 20, 200, Group::Any,
     "ticks per second for this run, 20 to 200 (default: as\n"
     "Zorvites.ini says, else 200; F5 and F6 change it)",
     [](O* o, const V& v) { o->Speed = static_cast<int>(v.Number); }},
    {"--run-for", Kind::Seconds, "SECONDS", 0, 0, Group::Any,
     "close the window after this many seconds",
     [](O* o, const V& v) { o->RunSeconds = v.Seconds; }},
    {"--stats-out", Kind::Text, "FILE", 0, 0, Group::Any,
     "write the tick rate and CPU share of the run to FILE",
     [](O* o, const V& v) { o->StatsOut = v.Text; }},
    {"--record", Kind::Text, "FILE", 0, 0, Group::Any,
     "record the game as a script that --headless --script replays",
     [](O* o, const V& v) { o->Record = v.Text; }},
    {"--state-out", Kind::Text, "FILE", 0, 0, Group::Any,
     "write the game's state as JSON when the program ends",
     [](O* o, const V& v) { o->StateOut = v.Text; }},
    {"--help", Kind::Help, nullptr, 0, 0, Group::Any, "show this text and exit", nullptr},
    {"--version", Kind::Version, nullptr, 0, 0, Group::Any, "show the version and exit", nullptr},
    {"--headless", Kind::Flag, nullptr, 0, 0, Group::Scripted,
     "run on a virtual clock, input from a script", [](O* o, const V&) { o->Headless = true; }},
    {"--script", Kind::Text, "FILE", 0, 0, Group::HeadlessOnly,
     "the input script (lines of TICK COMMAND ARGS)",
     [](O* o, const V& v) { o->ScriptFile = v.Text; }},
    {"--ticks", Kind::Number, "N", 0, host::kLastScriptTick, Group::HeadlessOnly,
     "stop after tick N (default: the last scripted tick)",
     [](O* o, const V& v) { o->Ticks = v.Number; }},
    {"--events-out", Kind::Text, "FILE", 0, 0, Group::Any,
     "write one line per effect (sounds, music, dialogs...)",
     [](O* o, const V& v) { o->EventsOut = v.Text; }},
    {"--screenshot-out", Kind::Text, "FILE", 0, 0, Group::Scripted,
     "write the last frame as a 500 x 500 PNG",
     [](O* o, const V& v) { o->ScreenshotOut = v.Text; }},
    {"--joysticks", Kind::Number, "N", 0, 16, Group::Scripted,
     "joysticks the scripted host has (default 2)",
     [](O* o, const V& v) { o->Joysticks = static_cast<int>(v.Number); }},
    {"--check-invariants", Kind::Flag, nullptr, 0, 0, Group::HeadlessOnly,
     "check the game's invariants after every tick; the first\n"
     "broken one ends the run with exit status 3",
     [](O* o, const V&) { o->CheckInvariants = true; }},
};

constexpr size_t kOptionCount = sizeof kOptions / sizeof kOptions[0];

// The usage text's column where the help of each option starts.
constexpr size_t kHelpColumn = 24;

// One option in the usage text: its name and value, then its help from
// kHelpColumn on (on the next line when the name reaches that far).
std::string UsageLines(const Option& option) {
  std::string head = std::string("  ") + option.Name;
  if (option.Arg) head += std::string(" ") + option.Arg;
  const std::string indent(kHelpColumn, ' ');
  std::string out = head.size() < kHelpColumn ? head + std::string(kHelpColumn - head.size(), ' ')
                                              : head + "\n" + indent;
  for (const char* c = option.Help; *c; ++c) out += *c == '\n' ? "\n" + indent : std::string(1, *c);
  return out + "\n";
}

std::string Usage() {
  std::string text =
      "Usage: zorvites [OPTIONS]\n"
      "\n"
      "Plays Zorvex: Kelmorath in a window. Options:\n";
  bool scripted = false;
  for (const Option& option : kOptions) {
    if (option.Where != Group::Any && !scripted) {
      text += "\nScripted runs without a window:\n";
      scripted = true;
    }
    text += UsageLines(option);
  }
  return text;
}

bool Fail(const std::string& message, int* exitCode) {
  std::fprintf(stderr, "zorvites: %s\nTry 'zorvites --help' for the options.\n", message.c_str());
  *exitCode = 2;
  return false;
}

bool ParseSeconds(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  double parsed = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(parsed) || parsed <= 0) return false;
  *value = parsed;
  return true;
}

// The words of a choice: "'a' or 'b'" when `text` is one of them, else empty.
std::string RefusedChoice(const char* words, const std::string& text) {
  std::vector<std::string> list(1);
  for (const char* c = words; *c; ++c) {
    if (*c == '|') {
      list.emplace_back();
    } else {
      list.back() += *c;
    }
  }
  std::string said;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == text) return "";
    said += (i == 0 ? "'" : i + 1 == list.size() ? " or '" : ", '") + list[i] + "'";
  }
  return said;
}

// Reads the option's value, from "--name=value" or the next argument.
class Arguments {
 public:
  Arguments(int argc, char** argv) : argc_(argc), argv_(argv) {}

  bool Next(std::string* name, std::string* inlineValue, bool* hasInline) {
    if (index_ >= argc_) return false;
    std::string arg = argv_[index_++];
    size_t equals = arg.find('=');
    *hasInline = arg.compare(0, 2, "--") == 0 && equals != std::string::npos;
    *name = *hasInline ? arg.substr(0, equals) : arg;
    *inlineValue = *hasInline ? arg.substr(equals + 1) : std::string();
    return true;
  }
  bool Value(std::string* value) {
    if (index_ >= argc_) return false;
    *value = argv_[index_++];
    return true;
  }

 private:
  int argc_;
  char** argv_;
  int index_ = 1;
};

const Option* FindOption(const std::string& name) {
  for (const Option& option : kOptions) {
    if (name == option.Name) return &option;
  }
  return nullptr;
}

// Reads the value `option` takes into *value; false, with the reason said, when
// it is missing or not one the option takes.
bool ReadValue(const Option& option, Arguments& args, bool hasInline, Value* value, int* exitCode) {
  const std::string name = option.Name;
  if (option.Type == Kind::Flag) {
    return hasInline ? Fail("option '" + name + "' takes no value", exitCode) : true;
  }
  if (!hasInline && !args.Value(&value->Text)) {
    return Fail("option '" + name + "' needs a value", exitCode);
  }
  const std::string& text = value->Text;
  if ((option.Type == Kind::Text || option.Type == Kind::Choice) && text.empty()) {
    return Fail("option '" + name + "' needs a value", exitCode);
  }
  if (option.Type == Kind::Number) {
    std::optional<int64_t> number = host::ParseWholeNumber(text, option.Low, option.High);
    if (!number) {
      return Fail("option '" + name + "' needs a whole number from " + std::to_string(option.Low) +
                      " to " + std::to_string(option.High) + ", not '" + text + "'",
                  exitCode);
    }
    value->Number = *number;
  }
  if (option.Type == Kind::Seconds && !ParseSeconds(text, &value->Seconds)) {
    return Fail("option '" + name + "' needs a number of seconds above 0, not '" + text + "'",
                exitCode);
  }
  if (option.Type == Kind::Choice) {
    std::string words = RefusedChoice(option.Arg, text);
    if (!words.empty()) {
      return Fail("option '" + name + "' needs " + words + ", not '" + text + "'", exitCode);
    }
  }
  return true;
}

// Options that only a scripted run reads.
bool CheckHeadlessOnly(const HostOptions& options, const std::vector<bool>& given, int* exitCode) {
  if (options.Headless) return true;
  for (size_t i = 0; i < kOptionCount; ++i) {
    if (given[i] && kOptions[i].Where == Group::HeadlessOnly) {
      return Fail(std::string(kOptions[i].Name) + " needs --headless", exitCode);
    }
  }
  return true;
}

}  // namespace

bool HostParseCommandLine(int argc, char** argv, HostOptions* options, int* exitCode) {
  *exitCode = 0;
  Arguments args(argc, argv);
  std::vector<bool> given(kOptionCount, false);
  std::string name, inlineValue;
  bool hasInline = false;
  while (args.Next(&name, &inlineValue, &hasInline)) {
    const Option* option = FindOption(name == "-h" ? "--help" : name);
    if (!option && name.compare(0, 1, "-") != 0) {
      return Fail("unexpected argument '" + name + "'", exitCode);
    }
    if (!option) return Fail("unknown option '" + name + "'", exitCode);
    if (option->Type == Kind::Help) {
      std::fputs(Usage().c_str(), stdout);
      return false;
    }
    if (option->Type == Kind::Version) {
      std::printf("zorvites %s\n", ZORVITES_VERSION);
      return false;
    }
    Value value;
    value.Text = inlineValue;
    if (!ReadValue(*option, args, hasInline, &value, exitCode)) return false;
    option->Store(options, value);
    given[static_cast<size_t>(option - kOptions)] = true;
  }
  return CheckHeadlessOnly(*options, given, exitCode);
}
