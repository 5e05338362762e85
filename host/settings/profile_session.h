// A stretch of the settings service: from the first settings call after the
// game's thread last waited to its next wait. A stretch reads each settings
// file once, under its lock, and writes it back once.
#pragma once

#include <string>

#include "host/settings/profile_store.h"

namespace host {

// A settings file as the stretch holds it: locked and read when the stretch
// first touched it, then read and changed in memory.
struct StretchFile {
  std::string Path;
  int Lock = -1;                            // -1: the stretch goes on without the lock
  ProfileRead Read = ProfileRead::Missing;  // how the file was found
  std::string Reason;                       // why it cannot be read (Failed)
  std::string Stored;                       // the text as read; empty when there is none
  std::string Text;                         // the text with the stretch's changes

  bool Changed() const { return Text != Stored; }
};

// The file at `path` (as ProfilePath gives it) in the current stretch; the
// stretch begins, and the file is locked and read, as needed.
StretchFile& FileInStretch(const std::string& path);

// Notes that the settings in `file` could not be saved, and `reason` (to
// follow "FILE: "). The player is told after the stretch, once in a run.
void NoteSaveFailure(const std::string& file, const std::string& reason);

// Ends the stretch: each file the stretch changed is written with one atomic
// replacement, every lock is released, and the failure the player is to be
// told now (once in a run) is returned; empty when there is none. A failed
// write leaves the file as it was and drops the changes: the next stretch
// reads the file again. Does nothing when no stretch is open. The wait points
// of the game's thread call EndProfileStretch (host/services/notices.h), which
// tells what this returns. The game's thread only.
std::string SaveProfileStretch();

// The next failed save shows its message box again (for tests).
void ResetProfileWriteNotice();

}  // namespace host
