// The README's tables of options against the option table that the parser, the
// usage text and the manual page are made from: every option is listed once,
// with its value, in the table of its group, and nothing else is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "host/run/option_table.h"

namespace {

// An option as a table lists it: its value as written and the table it is in
// (0: the first, 1: the one of scripted runs).
struct Listing {
  std::string Arg;
  int Table = 0;
  int Times = 0;
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The code spans of the first cell of a table row: "`--fit aspect\|stretch`, ...".
void AddRow(const std::string& row, int table, std::map<std::string, Listing>* listed) {
  std::string cell = row.substr(2, row.find(" | ", 2) - 2);
  for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
    size_t close = cell.find('`', open + 1);
    std::string span = cell.substr(open + 1, close - open - 1);
    for (size_t bar; (bar = span.find("\\|")) != std::string::npos;) span.erase(bar, 1);
    size_t space = span.find(' ');
    Listing& listing = (*listed)[span.substr(0, space)];
    listing.Arg = space == std::string::npos ? "" : span.substr(space + 1);
    listing.Table = table;
    ++listing.Times;
    open = close + 1;
  }
}

// The options the section "Command line" lists in its tables.
std::map<std::string, Listing> ReadmeOptions(const std::string& text) {
  std::map<std::string, Listing> listed;
  size_t start = text.find("\n## Command line\n");
  size_t end = text.find("\n## ", start + 1);
  int table = -1;
  for (size_t at = start; at < end;) {
    size_t next = text.find('\n', at + 1);
    std::string line = text.substr(at + 1, next - at - 1);
    if (line.rfind("| option |", 0) == 0) ++table;
    if (line.rfind("| `--", 0) == 0) AddRow(line, table, &listed);
    at = next;
  }
  return listed;
}

TEST(OptionDocs, TheReadmeListsEveryOptionInItsGroup) {
  const std::string readme =
      ReadText(std::filesystem::path(ZORVITES_TEST_DIR) / ".." / "README.md");
  ASSERT_NE(readme.find("\n## Command line\n"), std::string::npos);
  std::map<std::string, Listing> listed = ReadmeOptions(readme);
  int table = 0;
  for (const host::Option& option : host::OptionTable()) {
    if (option.Where != host::OptionGroup::Any) table = 1;
    auto found = listed.find(option.Name);
    if (found == listed.end()) {
      ADD_FAILURE() << option.Name << " is not in the README's tables";
      continue;
    }
    EXPECT_EQ(found->second.Arg, option.Arg ? option.Arg : "") << option.Name;
    EXPECT_EQ(found->second.Table, table) << option.Name << ": the table of scripted runs is 1";
    EXPECT_EQ(found->second.Times, 1) << option.Name;
    listed.erase(found);
  }
  for (const auto& [name, listing] : listed) ADD_FAILURE() << name << " is no option";
}

}  // namespace
