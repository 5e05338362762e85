// The manual page's list of options: the option table's marks and the
// characters roff would take for its own set as text, each kind of option's
// heading, the subsection of the scripted options, and the template's one
// line that the list takes the place of.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "host/run/option_table.h"
#include "tools/manpage/roff.h"

namespace {

using host::Option;
using host::OptionGroup;
using host::OptionKind;

TEST(ManualText, MarksBecomeFontsAndRoffsCharactersAreEscaped) {
  const std::pair<const char*, const char*> cases[] = {
      {"Play no music.", "Play no music.\n"},
      {"whole-number \\ --x", "whole\\-number \\e \\-\\-x\n"},
      {"*Zorvites.ini* in _DIR_.", "\\fBZorvites.ini\\fR in \\fIDIR\\fR.\n"},
      {"*--headless --script* replays", "\\fB\\-\\-headless \\-\\-script\\fR replays\n"},
      {"5~ms", "5\\ ms\n"},
      {"500\xC3\x97"
       "500 pixels",
       "500\\(mu500 pixels\n"},
      {".five", "\\&.five\n"},
      {"'quoted'", "\\&'quoted'\n"},
      {"*b*.", "\\fBb\\fR.\n"},
      {"one\ntwo", "one\ntwo\n"},
  };
  for (const auto& [text, roff] : cases) {
    std::string out, error;
    ASSERT_TRUE(manpage::RoffText(text, &out, &error)) << text << ": " << error;
    EXPECT_EQ(out, roff) << text;
  }
}

TEST(ManualText, RefusesWhatItCannotSet) {
  const std::pair<const char*, const char*> cases[] = {
      {"*open", "'*' left open in line 1"},
      {"fine\n_open\n", "'_' left open in line 2"},
      {"_a *b* c_", "'*' inside a mark in line 1"},
      {"one\n\ntwo", "an empty line in line 2"},
      {"", "an empty line in line 1"},
      {"caf\xC3\xA9", "a byte that is not printable ASCII in line 1"},
      {"tab\there", "a byte that is not printable ASCII in line 1"},
  };
  for (const auto& [text, reason] : cases) {
    std::string out = "untouched", error;
    EXPECT_FALSE(manpage::RoffText(text, &out, &error)) << text;
    EXPECT_EQ(error, reason) << text;
    EXPECT_EQ(out, "untouched") << text;
  }
}

Option Row(const char* name, OptionKind kind, const char* arg, OptionGroup where = OptionGroup::Any,
           const char* manual = "Text.") {
  return {name, kind, arg, 0, 0, where, "help", manual, nullptr};
}

TEST(ManualOptions, EachKindHasItsHeading) {
  const std::pair<Option, const char*> cases[] = {
      {Row("--no-midi", OptionKind::Flag, nullptr), ".B \\-\\-no\\-midi\n"},
      {Row("--data-dir", OptionKind::Text, "DIR"), ".BI \\-\\-data\\-dir \" DIR\"\n"},
      {Row("--run-for", OptionKind::Seconds, "SECONDS"), ".BI \\-\\-run\\-for \" SECONDS\"\n"},
      {Row("--scale", OptionKind::Number, "N"), ".BI \\-\\-scale \" N\"\n"},
      {Row("--fit", OptionKind::Choice, "aspect|stretch"), ".BR \"\\-\\-fit aspect\" | stretch\n"},
      {Row("--pick", OptionKind::Choice, "a|b-c|d"), ".BR \"\\-\\-pick a\" | b\\-c | d\n"},
      {Row("--help", OptionKind::Help, nullptr), ".BR \\-\\-help \", \" \\-h\n"},
      {Row("--version", OptionKind::Version, nullptr), ".B \\-\\-version\n"},
  };
  for (const auto& [option, heading] : cases) {
    EXPECT_EQ(manpage::OptionHeading(option), heading) << option.Name;
  }
}

TEST(ManualOptions, TheScriptedOnesComeUnderTheirSubsection) {
  const Option rows[] = {
      Row("--a", OptionKind::Flag, nullptr),
      Row("--b", OptionKind::Flag, nullptr, OptionGroup::Scripted, "B.\nMore."),
      Row("--c", OptionKind::Flag, nullptr, OptionGroup::Any),
      Row("--d", OptionKind::Flag, nullptr, OptionGroup::HeadlessOnly),
  };
  std::string list, error;
  ASSERT_TRUE(manpage::OptionList({rows, 4}, &list, &error)) << error;
  EXPECT_EQ(list,
            ".TP\n.B \\-\\-a\nText.\n"
            ".SS Scripted runs without a window\n"
            ".TP\n.B \\-\\-b\nB.\nMore.\n"
            ".TP\n.B \\-\\-c\nText.\n"
            ".TP\n.B \\-\\-d\nText.\n");

  const Option bad[] = {Row("--a", OptionKind::Flag, nullptr, OptionGroup::Any, "*open")};
  EXPECT_FALSE(manpage::OptionList({bad, 1}, &list, &error));
  EXPECT_EQ(error, "the manual text of --a: '*' left open in line 1");
}

TEST(ManualOptions, TheListTakesThePlaceOfTheTemplatesOneLine) {
  std::string page, error;
  ASSERT_TRUE(
      manpage::FillOptions(".SH OPTIONS\n@OPTIONS@\n.SH CONTROLS\n", "LIST\n", &page, &error));
  EXPECT_EQ(page, ".SH OPTIONS\nLIST\n.SH CONTROLS\n");
  ASSERT_TRUE(manpage::FillOptions(".SH OPTIONS\n@OPTIONS@", "LIST\n", &page, &error));
  EXPECT_EQ(page, ".SH OPTIONS\nLIST\n");

  const std::pair<const char*, const char*> refused[] = {
      {".SH OPTIONS\n.SH CONTROLS\n", "no line @OPTIONS@"},
      {".\\\" see @OPTIONS@ below\n", "no line @OPTIONS@"},
      {"@OPTIONS@\nx\n@OPTIONS@\n", "more than one line @OPTIONS@"},
  };
  for (const auto& [text, reason] : refused) {
    EXPECT_FALSE(manpage::FillOptions(text, "LIST\n", &page, &error)) << text;
    EXPECT_EQ(error, reason) << text;
  }
}

}  // namespace
