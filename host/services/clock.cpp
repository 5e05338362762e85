// The program's clocks: milliseconds since start and calendar seconds, both
// from the backend (virtual in scripted runs).
#include "host/backend.h"
#include "host/mmsystem.h"
#include "host/outputs/recorder.h"

// The program's own reads: the host's code takes the backend's clocks directly.
DWORD timeGetTime() { return host::ActiveBackend().Milliseconds(); }

int64_t HostTime(int64_t* out) {
  int64_t seconds = host::NoteSecondsRead(host::ActiveBackend().Seconds());
  if (out) *out = seconds;
  return seconds;
}
