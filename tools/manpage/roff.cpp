// Setting the option table's manual texts in roff.
#include "tools/manpage/roff.h"

namespace manpage {
namespace {

constexpr char kMarker[] = "@OPTIONS@";
constexpr char kTimes[] = "\xC3\x97";  // U+00D7 in UTF-8

// The name or value of an option as roff text (hyphens and backslashes escaped).
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// One line of manual text as a roff line; empty with the reason in *error.
std::string RoffLine(const std::string& line, std::string* error) {
  if (line.empty()) {
    *error = "an empty line";
    return "";
  }
  std::string roff;
  char open = 0;  // the mark of the font now set, or 0 for roman
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '*' || c == '_') {
      if (open != 0 && open != c) {
        *error = std::string("'") + c + "' inside a mark";
        return "";
      }
      roff += open ? "\\fR" : c == '*' ? "\\fB" : "\\fI";
      open = open ? 0 : c;
    } else if (line.compare(i, 2, kTimes) == 0) {
      roff += "\\(mu";
      ++i;
    } else if (static_cast<unsigned char>(c) >= 0x80 || c < 0x20) {
      *error = "a byte that is not printable ASCII";
      return "";
    } else if (c == '~') {
      roff += "\\ ";
    } else {
      roff += Escaped(std::string(1, c));
    }
  }
  if (open) {
    *error = std::string("'") + open + "' left open";
    return "";
  }
  // A line starting with these would be a request.
  if (roff[0] == '.' || roff[0] == '\'') roff = "\\&" + roff;
  return roff + "\n";
}

// The words of a choice, "a|b", in bold between roman bars, after the name.
std::string ChoiceHeading(const std::string& name, const std::string& words) {
  std::string heading = ".BR \"" + name;
  size_t start = 0;
  for (bool first = true;; first = false) {
    size_t bar = words.find('|', start);
    std::string word = Escaped(words.substr(start, bar - start));
    heading += first ? " " + word + "\"" : " | " + word;
    if (bar == std::string::npos) return heading + "\n";
    start = bar + 1;
  }
}

}  // namespace

bool RoffText(const std::string& text, std::string* roff, std::string* error) {
  std::string out;
  size_t start = 0;
  for (int number = 1;; ++number) {
    size_t end = text.find('\n', start);
    std::string why;
    std::string line = RoffLine(text.substr(start, end - start), &why);
    if (line.empty()) {
      *error = why + " in line " + std::to_string(number);
      return false;
    }
    out += line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  *roff = out;
  return true;
}

std::string OptionHeading(const host::Option& option) {
  const std::string name = Escaped(option.Name);
  if (option.Type == host::OptionKind::Help) {
    return ".BR " + name + " \", \" " + Escaped(host::kHelpShortName) + "\n";
  }
  if (!option.Arg) return ".B " + name + "\n";
  if (option.Type == host::OptionKind::Choice) return ChoiceHeading(name, option.Arg);
  return ".BI " + name + " \" " + Escaped(option.Arg) + "\"\n";
}

bool OptionList(const host::OptionRows& options, std::string* roff, std::string* error) {
  std::string out;
  bool scripted = false;
  for (const host::Option& option : options) {
    if (option.Where != host::OptionGroup::Any && !scripted) {
      out += std::string(".SS ") + host::kScriptedHeading + "\n";
      scripted = true;
    }
    std::string text, why;
    if (!RoffText(option.Manual, &text, &why)) {
      *error = std::string("the manual text of ") + option.Name + ": " + why;
      return false;
    }
    out += ".TP\n" + OptionHeading(option) + text;
  }
  *roff = out;
  return true;
}

bool FillOptions(const std::string& page, const std::string& list, std::string* filled,
                 std::string* error) {
  std::string out;
  int found = 0;
  for (size_t start = 0; start < page.size();) {
    size_t end = page.find('\n', start);
    size_t next = end == std::string::npos ? page.size() : end + 1;
    if (page.compare(start, next - start, std::string(kMarker) + "\n") == 0 ||
        page.compare(start, next - start, kMarker) == 0) {
      ++found;
      out += list;
    } else {
      out.append(page, start, next - start);
    }
    start = next;
  }
  if (found != 1) {
    *error = std::string(found == 0 ? "no line " : "more than one line ") + kMarker;
    return false;
  }
  *filled = out;
  return true;
}

}  // namespace manpage
