// The settings file with profile (INI) semantics, and the launch of the host's
// settings tools.
#pragma once

#include "host/types.h"

// Reads `key` of `section` from `fileName` (a bare name, kept in the settings
// directory). Sections and keys match without regard to case; blanks around the
// value are removed; `defaultValue` comes back when the file, section or key is
// missing. The result is cut to size - 1 characters; a NUL byte inside the
// value comes back as a blank. Returns its length.
DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                               char* returned, DWORD size, const char* fileName);

// Writes `value` under `key` of `section`, creating file, section and key as
// needed and keeping every other line. Reads and writes between two waits of
// the game's thread (the message pump, a box, a dialog) are one stretch: the
// file is read once under a lock every copy of the game takes, and the
// stretch's changes are saved together when it ends, with one atomic
// replacement (a temporary file, flushed and renamed over the old one). FALSE
// when the change cannot be kept; a save that fails at the stretch's end
// leaves the file as it was. Either failure is told once in a run.
BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName);

// Starts the desktop's program for the settings tool `cmdLine` names
// ("Control Desk.cpl" or "joy.cpl"), found on PATH, without waiting for it; when
// there is none, a message box names the programs looked for.
UINT WinExec(const char* cmdLine, UINT cmdShow);
