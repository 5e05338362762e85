// The settings-file service: values read with profile semantics, and changes
// kept until the game's thread next waits, then saved with one atomic
// replacement (host/settings/profile_session.h); a failed save is told to the player
// once per run. Main thread only.
#include "host/profile.h"

#include <cstring>
#include <string>

#include "host/host.h"
#include "host/settings/profile_session.h"
#include "host/settings/profile_store.h"
#include "host/settings/profile_text.h"

namespace {

// A NUL byte inside a value comes back as a blank, as NUL bytes around it
// count as blanks: a C string cut at the NUL would shorten the value in
// silence, and the next save of a high-score name would store only its
// start. Saved back, the name keeps its length with a blank in the NUL's place.
DWORD CopyOut(const std::string& value, char* returned, DWORD size) {
  size_t length = value.size() < size ? value.size() : size - 1;
  for (size_t i = 0; i < length; ++i) returned[i] = value[i] == '\0' ? ' ' : value[i];
  returned[length] = '\0';
  return static_cast<DWORD>(length);
}

void RecordWrite(const char* section, const char* key, const char* value) {
  std::string details = section ? section : "";
  if (key) details.append(" ").append(key);
  if (key && value) details.append(" ").append(value);
  HostRecordEvent("profile", details);
}

BOOL WriteFailed(const std::string& file, const char* reason) {
  host::NoteSaveFailure(file, reason);
  return FALSE;
}

bool Readable(const host::StretchFile& file) { return file.Read != host::ProfileRead::Failed; }

}  // namespace

// A null section or key reads as missing.
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* returned, DWORD size, const char* fileName) {
  if (!returned || size == 0) return 0;
  std::string value = defaultValue ? defaultValue : "";
  std::string path = host::ProfilePath(fileName);
  if (section && key && !path.empty()) {
    const host::StretchFile& file = host::FileInStretch(path);
    std::string found;
    if (Readable(file) && host::ProfileFind(file.Text, section, key, &found)) value = found;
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

  host::StretchFile& file = host::FileInStretch(path);
  if (!Readable(file)) return WriteFailed(path, file.Reason.c_str());
  if (file.Read == host::ProfileRead::TooLong) {
    return WriteFailed(path, "the file is longer than a settings file can be");
  }
  host::ProfileEdit edit = host::ProfileEdited(file.Text, section, key, value);
  if (edit.Problem) return WriteFailed(path, edit.Problem);
  file.Text = std::move(edit.Text);
  return TRUE;
}
