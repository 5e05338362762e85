// The program's command line: the real window by default, the scripted runner
// with --headless, and the folders and outputs of a run.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/host.h"

namespace {

const char* const kUsage =
    "Usage: zorvites [OPTIONS]\n"
    "\n"
    "Plays Zorvex: Kelmorath in a window. Options:\n"
    "  --data-dir DIR        read the game's data from DIR\n"
    "  --config-dir DIR      keep the settings file Zorvites.ini in DIR\n"
    "  --scale N             window size as N times 500 x 500 (0: fit the screen)\n"
    "  --fullscreen          start in full screen (Alt+Enter or F11 switch it)\n"
    "  --windowed            start in a window\n"
    "  --fit aspect|stretch  keep the picture square, or stretch it over the window\n"
    "  --integer-scale       show the picture only at whole-number scales\n"
    "  --no-integer-scale    let the picture take any size\n"
    "  --filter sharp|nearest\n"
    "                        between whole scales: enlarge by the whole number and\n"
    "                        smooth the rest (sharp), or plain nearest pixels\n"
    "  --no-midi             play no music\n"
    "  --speed N             ticks per second for this run, 20 to 200 (default: as\n"
    "                        Zorvites.ini says, else 200; F5 and F6 change it)\n"
    "  --run-for SECONDS     close the window after this many seconds\n"
    "  --stats-out FILE      write the tick rate and CPU share of the run to FILE\n"
    "  --record FILE         record the game as a script that --headless --script replays\n"
    "  --state-out FILE      write the game's state as JSON when the program ends\n"
    "  --help                show this text and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "Scripted runs without a window:\n"
    "  --headless            run on a virtual clock, input from a script\n"
    "  --script FILE         the input script (lines of TICK COMMAND ARGS)\n"
    "  --ticks N             stop after tick N (default: the last scripted tick)\n"
    "  --events-out FILE     write one line per effect (sounds, music, dialogs...)\n"
    "  --screenshot-out FILE write the last frame as a 500 x 500 PNG\n"
    "  --joysticks N         joysticks the scripted host has (default 2)\n"
    "  --check-invariants    check the game's invariants after every tick; the first\n"
    "                        broken one ends the run with exit status 3\n";

bool Fail(const std::string& message, int* exitCode) {
  std::fprintf(stderr, "zorvites: %s\nTry 'zorvites --help' for the options.\n",
               message.c_str());
  *exitCode = 2;
  return false;
}

bool ParseLong(const std::string& text, long low, long high, long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long parsed = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  *value = parsed;
  return true;
}

bool ParseSeconds(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  double parsed = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(parsed) || parsed <= 0) return false;
  *value = parsed;
  return true;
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

enum class Kind { Flag, Text, Number, Seconds };

struct OptionDef {
  const char* Name;
  Kind Type;
  long Low;
  long High;
};

const OptionDef kOptions[] = {
    {"--headless", Kind::Flag, 0, 0},       {"--no-midi", Kind::Flag, 0, 0},
    {"--script", Kind::Text, 0, 0},         {"--ticks", Kind::Number, 0, 858993459L},
    {"--state-out", Kind::Text, 0, 0},      {"--events-out", Kind::Text, 0, 0},
    {"--screenshot-out", Kind::Text, 0, 0}, {"--data-dir", Kind::Text, 0, 0},
    {"--config-dir", Kind::Text, 0, 0},     {"--joysticks", Kind::Number, 0, 16},
    {"--scale", Kind::Number, 0, 16},       {"--run-for", Kind::Seconds, 0, 0},
    {"--stats-out", Kind::Text, 0, 0},      {"--check-invariants", Kind::Flag, 0, 0},
    {"--fullscreen", Kind::Flag, 0, 0},     {"--windowed", Kind::Flag, 0, 0},
    {"--fit", Kind::Text, 0, 0},            {"--integer-scale", Kind::Flag, 0, 0},
    {"--no-integer-scale", Kind::Flag, 0, 0}, {"--filter", Kind::Text, 0, 0},
    {"--record", Kind::Text, 0, 0},         {"--speed", Kind::Number, 20, 200},
};

const OptionDef* FindOption(const std::string& name) {
  for (const OptionDef& option : kOptions) {
    if (name == option.Name) return &option;
  }
  return nullptr;
}

void Store(const std::string& name, const std::string& text, long number, double seconds,
           HostOptions* options) {
  if (name == "--headless") options->Headless = true;
  if (name == "--no-midi") options->NoMidi = true;
  if (name == "--script") options->ScriptFile = text;
  if (name == "--ticks") options->Ticks = number;
  if (name == "--state-out") options->StateOut = text;
  if (name == "--events-out") options->EventsOut = text;
  if (name == "--screenshot-out") options->ScreenshotOut = text;
  if (name == "--data-dir") options->DataDir = text;
  if (name == "--config-dir") options->ConfigDir = text;
  if (name == "--joysticks") options->Joysticks = static_cast<int>(number);
  if (name == "--scale") options->Scale = static_cast<int>(number);
  if (name == "--run-for") options->RunSeconds = seconds;
  if (name == "--stats-out") options->StatsOut = text;
  if (name == "--check-invariants") options->CheckInvariants = true;
  if (name == "--record") options->Record = text;
  if (name == "--speed") options->Speed = static_cast<int>(number);
  if (name == "--fullscreen" || name == "--windowed") options->Fullscreen = name == "--fullscreen";
  if (name == "--fit") options->Fit = text;
  if (name == "--filter") options->Filter = text;
  if (name == "--integer-scale" || name == "--no-integer-scale") {
    options->IntegerScale = name == "--integer-scale";
  }
}

// Options that only a scripted run reads.
bool CheckHeadlessOnly(const HostOptions& options, int* exitCode) {
  if (options.Headless) return true;
  if (!options.ScriptFile.empty()) return Fail("--script needs --headless", exitCode);
  if (options.Ticks >= 0) return Fail("--ticks needs --headless", exitCode);
  if (!options.EventsOut.empty()) return Fail("--events-out needs --headless", exitCode);
  if (options.CheckInvariants) return Fail("--check-invariants needs --headless", exitCode);
  return true;
}

}  // namespace

bool HostParseCommandLine(int argc, char** argv, HostOptions* options, int* exitCode) {
  *exitCode = 0;
  Arguments args(argc, argv);
  std::string name, value;
  bool hasInline = false;
  while (args.Next(&name, &value, &hasInline)) {
    if (name == "--help" || name == "-h") {
      std::fputs(kUsage, stdout);
      return false;
    }
    if (name == "--version") {
      std::printf("zorvites %s\n", ZORVITES_VERSION);
      return false;
    }
    const OptionDef* option = FindOption(name);
    if (!option && name.compare(0, 1, "-") != 0) {
      return Fail("unexpected argument '" + name + "'", exitCode);
    }
    if (!option) return Fail("unknown option '" + name + "'", exitCode);
    if (option->Type == Kind::Flag) {
      if (hasInline) return Fail("option '" + name + "' takes no value", exitCode);
      Store(name, "", 0, 0, options);
      continue;
    }
    if (!hasInline && !args.Value(&value)) {
      return Fail("option '" + name + "' needs a value", exitCode);
    }
    long number = 0;
    double seconds = 0;
    if (option->Type == Kind::Text && value.empty()) {
      return Fail("option '" + name + "' needs a value", exitCode);
    }
    if (option->Type == Kind::Number && !ParseLong(value, option->Low, option->High, &number)) {
      return Fail("option '" + name + "' needs a whole number from " +
                      std::to_string(option->Low) + " to " + std::to_string(option->High) +
                      ", not '" + value + "'",
                  exitCode);
    }
    if (option->Type == Kind::Seconds && !ParseSeconds(value, &seconds)) {
      return Fail("option '" + name + "' needs a number of seconds above 0, not '" + value + "'",
                  exitCode);
    }
    if (name == "--fit" && value != "aspect" && value != "stretch") {
      return Fail("option '--fit' needs 'aspect' or 'stretch', not '" + value + "'", exitCode);
    }
    if (name == "--filter" && value != "sharp" && value != "nearest") {
      return Fail("option '--filter' needs 'sharp' or 'nearest', not '" + value + "'", exitCode);
    }
    Store(name, value, number, seconds, options);
  }
  return CheckHeadlessOnly(*options, exitCode);
}
