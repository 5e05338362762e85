// The program's command line: the real window by default, the scripted runner
// with --headless, and the folders and outputs of a run, parsed and shown in the
// usage text as the rows of the option table (host/run/option_table.h) say.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "formats/whole_number.h"
#include "host/host.h"
#include "host/run/option_table.h"

namespace {

using host::Option;
using host::OptionTable;
using host::OptionValue;
using Group = host::OptionGroup;
using Kind = host::OptionKind;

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
  for (const Option& option : OptionTable()) {
    if (option.Where != Group::Any && !scripted) {
      text += "\n" + std::string(host::kScriptedHeading) + ":\n";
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
  for (const Option& option : OptionTable()) {
    if (name == option.Name) return &option;
  }
  return nullptr;
}

// Reads the value `option` takes into *value; false, with the reason said, when
// it is missing or not one the option takes.
bool ReadValue(const Option& option, Arguments& args, bool hasInline, OptionValue* value,
               int* exitCode) {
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
  const host::OptionRows table = OptionTable();
  for (size_t i = 0; i < table.Count; ++i) {
    if (given[i] && table.First[i].Where == Group::HeadlessOnly) {
      return Fail(std::string(table.First[i].Name) + " needs --headless", exitCode);
    }
  }
  return true;
}

}  // namespace

bool HostParseCommandLine(int argc, char** argv, HostOptions* options, int* exitCode) {
  *exitCode = 0;
  Arguments args(argc, argv);
  std::vector<bool> given(OptionTable().Count, false);
  std::string name, inlineValue;
  bool hasInline = false;
  while (args.Next(&name, &inlineValue, &hasInline)) {
    const Option* option = FindOption(name == host::kHelpShortName ? "--help" : name);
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
    OptionValue value;
    value.Text = inlineValue;
    if (!ReadValue(*option, args, hasInline, &value, exitCode)) return false;
    option->Store(options, value);
    given[static_cast<size_t>(option - OptionTable().begin())] = true;
  }
  return CheckHeadlessOnly(*options, given, exitCode);
}
