// Sound effects: a WAV file played in the background, cutting off the one
// still sounding; the backend does the playing.
#include "host/backend.h"
#include "host/mmsystem.h"

BOOL sndPlaySoundA(const char* soundName, UINT flags) {
  (void)flags;
  if (!soundName) return FALSE;
  HostRecordEvent("sound", soundName);
  host::ActiveBackend().PlayEffect(HostResolveDataPath(soundName));
  return TRUE;
}
