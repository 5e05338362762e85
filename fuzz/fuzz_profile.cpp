// Settings files of any content: values are found without fault, and every
// change stores exactly what was written where the reader finds it, leaves
// every other key reading as before and gives the same text when it is made a
// second time. The input is the file, then optionally a section, a key and a
// value, each after a zero byte; a byte 1 in the file stands for a zero byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/settings/profile_text.h"

namespace {

struct Probe {
  std::string Section;
  std::string Key;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A value as it reads back after it was written.
std::string ReadBack(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return std::string(TrimBlanks(value));
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  a = TrimBlanks(a);
  b = TrimBlanks(b);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The value of a probe, or "<missing>"; checks that a found value is clean.
std::string Look(std::string_view text, const Probe& probe) {
  std::string value;
  if (!host::ProfileFind(text, probe.Section, probe.Key, &value)) return "<missing>";
  if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) {
    fuzz_support::Fail("a value kept blanks around it");
  }
  if (value.find_first_of("\r\n") != std::string::npos || value.size() > host::kProfileMaxLine) {
    fuzz_support::Fail("a value runs over its line");
  }
  return value;
}

// The probes of other sections read as before the change, and so do those of
// the same section when `key` is not null (a key was set or deleted): a write
// never hides a section behind a second one of its name.
void CheckOthersKept(std::string_view before, std::string_view after,
                     const std::vector<Probe>& probes, const std::string& section,
                     const std::string* key) {
  for (const Probe& probe : probes) {
    if (SameName(probe.Section, section) && (!key || SameName(probe.Key, *key))) continue;
    if (Look(before, probe) != Look(after, probe)) fuzz_support::Fail("another key changed");
  }
}

void CheckSet(std::string_view text, const std::vector<Probe>& probes, const Probe& target,
              const std::string& value) {
  host::ProfileEdit edit =
      host::ProfileEdited(text, target.Section, target.Key.c_str(), value.c_str());
  if (edit.Problem) return;
  if (Look(edit.Text, target) != ReadBack(value)) fuzz_support::Fail("the value written is lost");
  CheckOthersKept(text, edit.Text, probes, target.Section, &target.Key);
  host::ProfileEdit again =
      host::ProfileEdited(edit.Text, target.Section, target.Key.c_str(), value.c_str());
  if (again.Problem || again.Text != edit.Text) fuzz_support::Fail("a second write changed more");
}

void CheckDeletes(std::string_view text, const std::vector<Probe>& probes, const Probe& target) {
  host::ProfileEdit key = host::ProfileEdited(text, target.Section, target.Key.c_str(), nullptr);
  if (!key.Problem) {
    if (Look(key.Text, target) != "<missing>") fuzz_support::Fail("a deleted key is still read");
    CheckOthersKept(text, key.Text, probes, target.Section, &target.Key);
  }
  host::ProfileEdit section = host::ProfileEdited(text, target.Section, nullptr, nullptr);
  if (section.Problem) return;
  if (Look(section.Text, target) != "<missing>") fuzz_support::Fail("a deleted section is read");
  CheckOthersKept(text, section.Text, probes, target.Section, nullptr);
}

// The file and up to three names; bytes after a fourth zero are not used.
std::vector<std::string> SplitAtZeros(const uint8_t* data, size_t size) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      parts.back().push_back(static_cast<char>(data[i]));
    } else if (parts.size() == 4) {
      break;
    } else {
      parts.emplace_back();
    }
  }
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts = SplitAtZeros(data, size);
  std::string& text = parts[0];
  for (char& c : text) {
    if (c == '\1') c = '\0';
  }
  Probe target{parts.size() > 1 ? parts[1] : "Scores", parts.size() > 2 ? parts[2] : "High1"};
  std::string value = parts.size() > 3 ? parts[3] : "1250, Ann";
  std::vector<Probe> probes = {
      {"Scores", "High1"}, {"Scores", "High10"}, {"Settings", "JoyStick"}, {"", ""}, target};
  for (const Probe& probe : probes) Look(text, probe);
  CheckSet(text, probes, target, value);
  CheckDeletes(text, probes, target);
  return 0;
}
