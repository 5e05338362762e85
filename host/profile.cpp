// The settings-file service: values read with profile semantics, and changes
// saved atomically, with a failed save told to the player once per run.
// Main thread only; the file is read on every call (it is a few hundred bytes).
#include "host/profile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "host/host.h"
#include "host/profile_store.h"
#include "host/profile_text.h"
#include "host/window.h"

namespace {

bool gWriteNoticeShown = false;

DWORD CopyOut(const std::string& value, char* returned, DWORD size) {
  size_t length = value.size() < size ? value.size() : size - 1;
  std::memcpy(returned, value.data(), length);
  returned[length] = '\0';
  return static_cast<DWORD>(length);
}

void RecordWrite(const char* section, const char* key, const char* value) {
  std::string details = section ? section : "";
  if (key) details.append(" ").append(key);
  if (key && value) details.append(" ").append(value);
  HostRecordEvent("profile", details);
}

// Tells the player, the first time in a run, that the settings were not saved.
BOOL WriteFailed(const std::string& file, const char* reason) {
  if (gWriteNoticeShown) return FALSE;
  gWriteNoticeShown = true;
  std::string text = "The settings could not be saved in " + file + ": " + reason +
                     ".\nThe game goes on, but changed settings and new high scores "
                     "may not be kept.";
  MessageBoxA(nullptr, text.c_str(), "Zorvites", MB_OK | MB_ICONEXCLAMATION);
  return FALSE;
}

}  // namespace

namespace host {

void ResetProfileWriteNotice() { gWriteNoticeShown = false; }

}  // namespace host

// A null section or key reads as missing.
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* returned, DWORD size, const char* fileName) {
  if (!returned || size == 0) return 0;
  std::string value = defaultValue ? defaultValue : "";
  std::string path = host::ProfilePath(fileName);
  std::string text;
  if (section && key && !path.empty()) {
    host::ProfileRead read = host::ReadProfileFile(path, &text);
    std::string found;
    bool readable = read == host::ProfileRead::Found || read == host::ProfileRead::TooLong;
    if (readable && host::ProfileFind(text, section, key, &found)) value = found;
  }
  return CopyOut(value, returned, size);
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName) {
  RecordWrite(section, key, value);
  std::string path = host::ProfilePath(fileName);
  if (path.empty()) {
    return WriteFailed(fileName ? fileName : "(no name)", "the file name is not allowed");
  }
  if (!section) return WriteFailed(path, "no section was named");

  std::string text;
  host::ProfileRead read = host::ReadProfileFile(path, &text);
  if (read == host::ProfileRead::Failed) return WriteFailed(path, std::strerror(errno));
  if (read == host::ProfileRead::TooLong) {
    return WriteFailed(path, "the file is longer than a settings file can be");
  }
  host::ProfileEdit edit = host::ProfileEdited(text, section, key, value);
  if (edit.Problem) return WriteFailed(path, edit.Problem);

  // A change that changes nothing leaves the file (or its absence) alone.
  bool exists = read == host::ProfileRead::Found;
  if (exists ? edit.Text == text : edit.Text.empty()) return TRUE;
  if (int error = host::ReplaceProfileFile(path, edit.Text)) {
    return WriteFailed(path, std::strerror(error));
  }
  return TRUE;
}
