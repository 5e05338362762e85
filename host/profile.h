// The settings file with profile (INI) semantics, and the launch of the host's
// settings tools.
#pragma once

#include "host/types.h"

// Reads `key` of `section` from `fileName` (a bare name, kept in the settings
// directory). Sections and keys match without regard to case; blanks around the
// value are removed; `defaultValue` comes back when the file, section or key is
// missing. The result is cut to size - 1 characters. Returns its length.
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* returned, DWORD size, const char* fileName);

// Writes `value` under `key` of `section`, creating file, section and key as
// needed and keeping every other line. The write is atomic: the file is written
// to a temporary file, flushed and renamed over the old one.
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName);

// Starts the desktop's program for the settings tool `cmdLine` names
// ("Control Desk.cpl" or "joy.cpl"), found on PATH, without waiting for it; when
// there is none, a message box names the programs looked for.
UINT WinExec(const char* cmdLine, UINT cmdShow);
