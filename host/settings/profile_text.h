// The text of a settings file: `[Section]` lines, `key=value` lines, comments
// and blank lines, each ended by LF, CRLF or a lone CR; NUL bytes count as
// blanks. Values are found and changed in a string, and every byte of the text
// that is not changed is kept. Pure functions. Internal to host/settings/.
#pragma once

#include <string>
#include <string_view>

namespace host {

// The longest line that is read as a section or a key. A longer line is kept
// as it stands and never read; a longer key line is still the key that a new
// value of that key replaces, so that a save never adds a second one.
constexpr size_t kProfileMaxLine = 4096;

// Finds `key` in the first section named `section`; both match without regard
// to case and to the blanks around them. On success stores the value with the
// blanks around it removed and returns true.
bool ProfileFind(std::string_view text, std::string_view section, std::string_view key,
                 std::string* value);

// The result of a change: the new text, or why the change cannot be stored
// (then Text is empty and the old text stays as it was).
struct ProfileEdit {
  std::string Text;
  const char* Problem = nullptr;
};

// Sets `key` of the first section named `section` (the one ProfileFind reads)
// to `value`: the first matching key has its value replaced in place, a new
// key goes after the last line of its section that is not blank, and a new
// section goes at the end only when ProfileFind would find none. A null
// `value` deletes every matching key of that section; a null `key` deletes
// every section of that name with all its lines. Line breaks in `value` become
// blanks and the blanks around it are not stored; a new line ends with the
// file's own break; every other line is kept byte for byte.
ProfileEdit ProfileEdited(std::string_view text, std::string_view section, const char* key,
                          const char* value);

}  // namespace host
