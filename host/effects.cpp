// Sound effects: a WAV file played in the background, cutting off the one
// still sounding; the backend does the playing. A file that is not there
// sounds the short default beep instead.
#include <unistd.h>

#include "host/backend.h"
#include "host/mmsystem.h"

BOOL sndPlaySoundA(const char* soundName, UINT flags) {
  (void)flags;
  if (!soundName) return FALSE;
  HostRecordEvent("sound", soundName);
  std::string path = HostResolveDataPath(soundName);
  if (access(path.c_str(), R_OK) != 0) {
    host::ActiveBackend().PlayDefaultBeep();
    return FALSE;
  }
  host::ActiveBackend().PlayEffect(path);
  return TRUE;
}
