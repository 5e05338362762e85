// The settings file on disk: where a name lives, reading it whole, and
// replacing it atomically so that a crash leaves the old file or the new one.
#pragma once

#include <string>

namespace host {

// The largest settings file that is read; a longer one is read only up to
// this size and is never rewritten (that would lose its end).
constexpr size_t kProfileMaxFile = 1 << 20;

// The settings file the host keeps its own choices in (the display, the speed,
// the sound font): the file the game names for its own settings and scores.
constexpr char kSettingsFile[] = "Zorvites.ini";

// The path of the settings file `name`: a bare name lives in the settings
// directory, a name with '/' (or '\') is a path as given. Empty when the name
// is refused: empty, naming a folder, or with a ".." part.
std::string ProfilePath(const char* name);

// Splits `path` at its last '/' into its folder ("." when it has none) and
// its file name.
void SplitProfilePath(const std::string& path, std::string* directory, std::string* base);

// Creates `directory` and every missing folder above it (mode 0700, as for a
// user's settings). Returns 0 or errno.
int MakeProfileFolders(const std::string& directory);

enum class ProfileRead { Found, TooLong, Missing, Failed };

// Reads the file at `path` into *text. TooLong: the file is longer than
// kProfileMaxFile and *text holds its first kProfileMaxFile bytes. Missing:
// there is no such file. Failed: *text is empty and *reason says why, to
// follow "could not be saved in FILE: " ("it is a pipe, not a regular file",
// "Permission denied"); *reason is empty otherwise.
ProfileRead ReadProfileFile(const std::string& path, std::string* text, std::string* reason);

// Replaces the file at `path` (or the file a symbolic link there points to)
// with `text`, creating its folder as needed: the text goes to a temporary
// file in the same folder, is flushed to the disk and renamed over the old
// file, and the folder is flushed too. Returns 0 or the errno of the failure;
// on failure the old file is untouched, except when only the storage's keeping
// of the folder failed (FlushFolder).
int ReplaceProfileFile(const std::string& path, const std::string& text);

}  // namespace host
