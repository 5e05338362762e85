// Reading and changing the text of a settings file line by line, keeping every
// byte that is not changed.
#include "host/settings/profile_text.h"

#include <vector>

namespace host {
namespace {

enum class LineKind { Blank, Comment, Section, Key, Unreadable };

// One line of the text. [Begin, Next) is the whole line with its line break;
// [ContentBegin, ContentEnd) is the line without its break (and without a
// byte-order mark on the first line).
struct Line {
  LineKind Kind = LineKind::Unreadable;
  size_t Begin = 0;
  size_t ContentBegin = 0;
  size_t ContentEnd = 0;
  size_t Next = 0;
  std::string_view Name;   // the section or key, blanks removed
  std::string_view Value;  // the value of a key, blanks removed
  size_t ValueBegin = 0;   // where a key's value starts (after '=' and blanks)
  bool TooLong = false;    // a key line longer than kProfileMaxLine: never read
};

// A NUL byte counts as a blank, as space and tab do: a file padded with zeros
// (a write cut short by a crash on some file systems) still reads, and the
// zeros are kept byte for byte in every line an edit does not touch.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// Sorts the content of a line (already cut from its break) into its kind. A
// line longer than kProfileMaxLine is unreadable, unless it is a key line.
void Classify(std::string_view text, Line& line) {
  std::string_view content = text.substr(line.ContentBegin, line.ContentEnd - line.ContentBegin);
  line.TooLong = content.size() > kProfileMaxLine;
  std::string_view trimmed = Trim(content);
  if (trimmed.empty()) {
    line.Kind = LineKind::Blank;
  } else if (trimmed[0] == ';' || trimmed[0] == '#') {
    line.Kind = LineKind::Comment;
  } else if (trimmed[0] == '[') {
    size_t close = trimmed.find(']');
    if (close == std::string_view::npos) return;
    line.Kind = LineKind::Section;
    line.Name = Trim(trimmed.substr(1, close - 1));
  } else {
    size_t equals = content.find('=');
    if (equals == std::string_view::npos) return;
    line.Kind = LineKind::Key;
    line.Name = Trim(content.substr(0, equals));
    std::string_view rest = content.substr(equals + 1);
    size_t lead = 0;
    while (lead < rest.size() && IsBlank(rest[lead])) ++lead;
    line.ValueBegin = line.ContentBegin + equals + 1 + lead;
    line.Value = Trim(rest);
  }
  if (line.TooLong && line.Kind != LineKind::Key) line.Kind = LineKind::Unreadable;
}

// A line ends at LF, at CRLF, or at a lone CR (the old Macintosh break).
Line ReadLine(std::string_view text, size_t begin) {
  Line line;
  line.Begin = begin;
  size_t end = text.find_first_of("\r\n", begin);
  if (end == std::string_view::npos) {
    end = text.size();
    line.Next = end;
  } else {
    bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    line.Next = end + (crlf ? 2 : 1);
  }
  line.ContentBegin = begin;
  if (begin == 0 && text.substr(0, 3) == "\xEF\xBB\xBF") line.ContentBegin = end < 3 ? end : 3;
  line.ContentEnd = end;
  Classify(text, line);
  return line;
}

// The line break the file already uses: that of its first line with one.
const char* LineBreakOf(std::string_view text) {
  size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos || text[end] == '\n') return "\n";
  return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

// What must follow a line so that text can be added after it: nothing when it
// ends with its break, else the file's break. A lone CR that ends a file of
// CRLF breaks is taken for a CRLF cut short, and gets its LF.
const char* BreakToAdd(std::string_view text, const Line& line) {
  const char* lineBreak = LineBreakOf(text);
  if (line.ContentEnd == line.Next) return lineBreak;
  bool cutCrlf = line.Next == text.size() && text[line.Next - 1] == '\r' &&
                 std::string_view(lineBreak) == "\r\n";
  return cutCrlf ? "\n" : "";
}

std::vector<Line> ReadLines(std::string_view text) {
  std::vector<Line> lines;
  for (size_t at = 0; at < text.size();) {
    lines.push_back(ReadLine(text, at));
    at = lines.back().Next;
  }
  return lines;
}

// Where the first section of a name lies in the lines: its header, the line
// after its last line, the first matching key and its last line that is not
// blank. `Header` is npos when there is no such section.
struct SectionPlace {
  size_t Header = std::string_view::npos;
  size_t End = 0;
  size_t Key = std::string_view::npos;
  size_t LastContent = 0;
};

SectionPlace FindSection(const std::vector<Line>& lines, std::string_view section,
                         std::string_view key) {
  SectionPlace place;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (place.Header == std::string_view::npos) {
      if (line.Kind == LineKind::Section && EqualNoCase(line.Name, section)) {
        place.Header = i;
        place.LastContent = i;
      }
      continue;
    }
    if (line.Kind == LineKind::Section) {
      place.End = i;
      return place;
    }
    if (line.Kind != LineKind::Blank) place.LastContent = i;
    if (line.Kind == LineKind::Key && place.Key == std::string_view::npos &&
        EqualNoCase(line.Name, key)) {
      place.Key = i;
    }
  }
  place.End = lines.size();
  return place;
}

const char* NameProblem(std::string_view section, std::string_view key) {
  if (section.find_first_of("\r\n]") != std::string_view::npos) {
    return "the section name cannot be stored";
  }
  if (key.find_first_of("\r\n=") != std::string_view::npos ||
      (!key.empty() && (key[0] == '[' || key[0] == ';' || key[0] == '#'))) {
    return "the key name cannot be stored";
  }
  return nullptr;
}

std::string Joined(std::string_view a, std::string_view b, std::string_view c) {
  std::string joined;
  joined.reserve(a.size() + b.size() + c.size());
  joined.append(a).append(b).append(c);
  return joined;
}

// Removes from the text the lines i with `remove(i)`.
template <typename Predicate>
std::string WithoutLines(std::string_view text, const std::vector<Line>& lines, Predicate remove) {
  std::string kept;
  kept.reserve(text.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (!remove(i)) {
      kept.append(text.substr(line.Begin, line.Next - line.Begin));
      continue;
    }
    // A byte-order mark stays at the start of the file, whatever line follows it.
    kept.append(text.substr(line.Begin, line.ContentBegin - line.Begin));
  }
  return kept;
}

std::string DeletedSections(std::string_view text, const std::vector<Line>& lines,
                            std::string_view section) {
  std::vector<bool> removed(lines.size(), false);
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Kind == LineKind::Section) inside = EqualNoCase(lines[i].Name, section);
    removed[i] = inside;
  }
  return WithoutLines(text, lines, [&](size_t i) { return removed[i]; });
}

std::string DeletedKeys(std::string_view text, const std::vector<Line>& lines,
                        const SectionPlace& place, std::string_view key) {
  return WithoutLines(text, lines, [&](size_t i) {
    return i > place.Header && i < place.End && lines[i].Kind == LineKind::Key &&
           EqualNoCase(lines[i].Name, key);
  });
}

ProfileEdit Replaced(std::string_view text, const Line& line, std::string_view value) {
  ProfileEdit edit;
  if (line.ValueBegin - line.ContentBegin + value.size() > kProfileMaxLine) {
    edit.Problem = "the value is too long";
    return edit;
  }
  std::string_view before = text.substr(0, line.ValueBegin);
  edit.Text = Joined(before, value, text.substr(line.ContentEnd));
  return edit;
}

ProfileEdit Inserted(std::string_view text, const Line& last, std::string_view keyLine) {
  const char* lineBreak = LineBreakOf(text);
  std::string_view before = text.substr(0, last.Next);
  std::string added = BreakToAdd(text, last);
  added.append(keyLine).append(lineBreak);
  return ProfileEdit{Joined(before, added, text.substr(last.Next))};
}

ProfileEdit Appended(std::string_view text, const std::vector<Line>& lines,
                     std::string_view section, std::string_view keyLine) {
  const char* lineBreak = LineBreakOf(text);
  std::string edited(text);
  if (!lines.empty()) {
    const Line& last = lines.back();
    edited += BreakToAdd(text, last);
    if (last.Kind != LineKind::Blank) edited += lineBreak;
  }
  edited.append("[").append(section).append("]").append(lineBreak);
  edited.append(keyLine).append(lineBreak);
  return ProfileEdit{std::move(edited)};
}

// The value as it is stored: line breaks made blanks, and no blanks around it
// (reading removes them anyway).
std::string StoredValue(const char* value) {
  std::string cleaned(value);
  for (char& c : cleaned) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return std::string(Trim(cleaned));
}

}  // namespace

bool ProfileFind(std::string_view text, std::string_view section, std::string_view key,
                 std::string* value) {
  section = Trim(section);
  key = Trim(key);
  bool inside = false;
  for (size_t at = 0; at < text.size();) {
    Line line = ReadLine(text, at);
    at = line.Next;
    if (line.Kind == LineKind::Section) {
      if (inside) return false;
      inside = EqualNoCase(line.Name, section);
    } else if (inside && line.Kind == LineKind::Key && !line.TooLong &&
               EqualNoCase(line.Name, key)) {
      value->assign(line.Value);
      return true;
    }
  }
  return false;
}

ProfileEdit ProfileEdited(std::string_view text, std::string_view section, const char* key,
                          const char* value) {
  section = Trim(section);
  std::string_view keyName = key ? Trim(key) : std::string_view();
  ProfileEdit edit;
  edit.Problem = NameProblem(section, keyName);
  if (edit.Problem) return edit;

  std::vector<Line> lines = ReadLines(text);
  if (!key) return ProfileEdit{DeletedSections(text, lines, section)};
  SectionPlace place = FindSection(lines, section, keyName);
  bool hasSection = place.Header != std::string_view::npos;
  if (!value) {
    return ProfileEdit{hasSection ? DeletedKeys(text, lines, place, keyName) : std::string(text)};
  }

  std::string cleaned = StoredValue(value);
  if (hasSection && place.Key != std::string_view::npos) {
    return Replaced(text, lines[place.Key], cleaned);
  }
  std::string keyLine = Joined(keyName, "=", cleaned);
  if (keyLine.size() > kProfileMaxLine || section.size() + 2 > kProfileMaxLine) {
    edit.Problem = "the value is too long";
    return edit;
  }
  if (hasSection) return Inserted(text, lines[place.LastContent], keyLine);
  return Appended(text, lines, section, keyLine);
}

}  // namespace host
