// The program's options, one row each: the parser and the usage text of the
// command line (host/run/command_line.cpp) and the manual page's list of options
// (tools/manpage) are all made from this one table. Internal to host/run/ and that tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct HostOptions;

namespace host {

// How an option's value is read.
enum class OptionKind {
  Flag,     // no value
  Text,     // any text but the empty one
  Choice,   // one of the words of Arg, separated by '|'
  Number,   // a whole number from Low to High
  Seconds,  // a number above 0
  Help,     // shows the usage text and ends the program
  Version,  // shows the version and ends the program
};

// Where an option is listed, and whether a run without --headless refuses it.
enum class OptionGroup { Any, Scripted, HeadlessOnly };

// An option's value as read.
struct OptionValue {
  std::string Text;
  int64_t Number = 0;
  double Seconds = 0;
};

struct Option {
  const char* Name;
  OptionKind Type;
  const char* Arg;  // the value's name in the usage text (null for none)
  int64_t Low;      // a number's range
  int64_t High;
  OptionGroup Where;
  const char* Help;  // the usage text, lines separated by '\n'
  // The option's paragraph in the manual page: lines separated by '\n', with
  // *bold* and _italic_ text, '~' for a space that never breaks a line; the
  // manual's tool escapes everything else.
  const char* Manual;
  void (*Store)(HostOptions* options, const OptionValue& value);
};

// The rows of the table, for range-for.
struct OptionRows {
  const Option* First;
  size_t Count;
  const Option* begin() const { return First; }
  const Option* end() const { return First + Count; }
};

// The options in the order the usage text and the manual list them; from the
// first one not in OptionGroup::Any on, they come under kScriptedHeading.
OptionRows OptionTable();

constexpr char kScriptedHeading[] = "Scripted runs without a window";

// The short name of --help.
constexpr char kHelpShortName[] = "-h";

}  // namespace host
